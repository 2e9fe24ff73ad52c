#include "game/house/soundEffects2.h"

#include "engine/scene/registry.h"

namespace game {

void soundEffects2::start() {
    source.bind(&gameObject());
    source.setClip(sword);
}

void soundEffects2::setAndPlay(const SoundClip& clip) {
    if (!static_cast<bool>(clip)) return;
    source.setClip(clip);
    source.play();
}

void soundEffects2::describe(engine::ClassInfo<soundEffects2>& c) {
    c.field("sword", &soundEffects2::sword)
        .field("pain", &soundEffects2::pain)
        .field("die", &soundEffects2::die)
        .method("swordSwing", &soundEffects2::swordSwing)
        .method("oriskaPain", &soundEffects2::oriskaPain)
        .method("oriskaDie", &soundEffects2::oriskaDie);
}

}  // namespace game
