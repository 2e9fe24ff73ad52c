#pragma once
// The maniac's voice: the cry when it sees the player, on its own source (which the follower
// figure calls), and the scream and the sword's hit as free-standing sounds at the holder, for
// marked frames of its clips.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class ManiacScream : public engine::Component {
public:
    SoundClip seePlayerSound, hitSword, scream;
    bool screamNow = false;  // not read

    void maniacSeePlayer();
    void screamAloud();  // "ManiacScream" by name
    void swordHit();

    static void describe(engine::ClassInfo<ManiacScream>& c);
};

}  // namespace game
