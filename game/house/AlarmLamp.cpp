/*
 * `update` turns a raised `startBlink` into one run of `blinking`, and a full run raises the flag
 * again, which keeps the lamp going.
 */
#include "game/house/AlarmLamp.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace game {

void AlarmLamp::start() { source_.bind(&gameObject()); }

void AlarmLamp::update(float) {
    if (!startBlink) return;
    // Lowered first, or every frame of the blink would start another run.
    startBlink = false;
    startRoutine(blinking());
}

void AlarmLamp::show(const SpriteRef& texture) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().mainTexture = texture.name;
}

engine::Routine AlarmLamp::blinking() {
    show(grey);
    // Leaves the flag down, which ends the cycle on grey.
    if (soundOff) co_return;
    co_await engine::wait(0.5f);
    show(red);
    if (!soundOff) source_.playOneShot(pipljud);
    co_await engine::wait(0.5f);
    startBlink = true;
}

void AlarmLamp::describe(engine::ClassInfo<AlarmLamp>& c) {
    FIELD(c, startBlink);
    FIELD(c, soundOff);
    FIELD(c, red);
    FIELD(c, grey);
    FIELD(c, pipljud);
}

}  // namespace game
