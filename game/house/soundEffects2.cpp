/*
 * Plays the sword, pain and death clips through one source, which start binds and loads with the
 * sword clip.
 */
#include "game/house/soundEffects2.h"

#include "engine/scene/registry.h"

namespace game {

void soundEffects2::start() {
    source.bind(&gameObject());
    source.setClip(sword);
}

void soundEffects2::setAndPlay(const SoundClip& clip) {
    // An empty clip leaves the source's loaded clip in place.
    if (!static_cast<bool>(clip)) return;
    source.setClip(clip);
    source.play();
}

void soundEffects2::describe(engine::ClassInfo<soundEffects2>& c) {
    FIELD(c, sword);
    FIELD(c, pain);
    FIELD(c, die);
    METHOD(c, swordSwing);
    METHOD(c, oriskaPain);
    METHOD(c, oriskaDie);
}

}  // namespace game
