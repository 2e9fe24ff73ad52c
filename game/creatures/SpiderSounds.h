#pragma once
// The spider's sound holder ("spiderSoundEffects"): its cry when it sees the player, its bite and
// its death, each played once at the holder's position.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SpiderSounds : public engine::Component {
public:
    SoundClip spiderSee, SpiderAttack, SpiderDie;

    void spiderSeePlayer() { playAtHolder(spiderSee); }
    void spiderAttackPlayer() { playAtHolder(SpiderAttack); }
    void spiderDie() { playAtHolder(SpiderDie); }

    static void describe(engine::ClassInfo<SpiderSounds>& c);

private:
    void playAtHolder(const SoundClip& clip);
};

}  // namespace game
