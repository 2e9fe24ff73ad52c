#include "game/house/soundEffects2.h"

#include "engine/scene/registry.h"

namespace game {

void soundEffects2::start() { bridge::audioSetClip(&gameObject(), sword); }

void soundEffects2::setAndPlay(const SoundClip& clip) {
    if (!bridge::isSet(clip)) return;
    bridge::audioSetClip(&gameObject(), clip);
    bridge::audioPlay(&gameObject());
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
