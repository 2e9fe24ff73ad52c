/*
 * Plays three clips through the one source that start() binds to the object, so each operation
 * replaces the clip set before it.
 */
#include "game/sounds/AnimationSounds.h"

#include "engine/scene/registry.h"

namespace game {

void AnimationSounds::start() {
    source.bind(&gameObject());
    source.setClip(sword);
}

void AnimationSounds::setAndPlay(const SoundClip& clip) {
    // An empty clip returns before the source is touched, leaving its current clip in place.
    if (!static_cast<bool>(clip)) return;
    source.setClip(clip);
    source.play();
}

void AnimationSounds::describe(engine::ClassInfo<AnimationSounds>& c) {
    FIELD(c, sword);
    FIELD(c, pain);
    FIELD(c, die);
    METHOD(c, swordSwing);
    METHOD(c, oriskaPain);
    METHOD(c, oriskaDie);
}

}  // namespace game
