#pragma once
// A holder for sounds that animations on its object call at marked frames; each operation sets
// the own source's clip and starts it.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class AnimationSounds : public engine::Component {
public:
    SoundClip sword, pain, die;

    void start() override;
    void swordSwing() { setAndPlay(sword); }
    void oriskaPain() { setAndPlay(pain); }
    void oriskaDie() { setAndPlay(die); }

    static void describe(engine::ClassInfo<AnimationSounds>& c);

private:
    Source source;
    void setAndPlay(const SoundClip& clip);
};

}  // namespace game
