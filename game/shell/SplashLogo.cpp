/*
 * Plays the splash as one timed routine that start() launches; each wait counts from the step
 * before it, so changing one shifts all that follows.
 */
#include "game/shell/SplashLogo.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"

namespace game {

void SplashLogo::start() { startRoutine(readyToStart()); }

engine::Routine SplashLogo::readyToStart() {
    co_await engine::wait(3.4f);
    // A missing source or image skips only its own step, so the menu still loads.
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(sound2);
    co_await engine::wait(2.0f);
    if (auto* image = veltrum.get()) image->sprite = veltrumUtsmetad;
    co_await engine::wait(0.05f);
    if (auto* image = veltrum.get()) image->sprite = veltrumVanlig;
    co_await engine::wait(5.0f);
    world().loadScene("Menu");
}

void SplashLogo::describe(engine::ClassInfo<SplashLogo>& c) {
    c.sceneKey("sound");
    FIELD(c, sound2);
    FIELD(c, veltrumVanlig);
    FIELD(c, veltrumUtsmetad);
    FIELD(c, veltrum);
    METHOD(c, readyToStart);
}

}  // namespace game
