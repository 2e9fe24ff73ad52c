#include "game/common/hexla_verbs.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void removeKnockedOutBody(engine::World& w) {
    // Whichever body took her place: the ragdoll, the thrown one or the statue.
    for (const char* name : {"HexlaRagdoll(Clone)", "HexlaForceRagdoll(Clone)", "HexlaFreezedoll(Clone)"})
        if (auto* body = w.find(name)) w.destroy(body);
}

void giveLongSight(const ChaseRecord* her, engine::GameObject* eye) {
    constexpr float kLongSight = 200;  // squared metres
    if (!her || her->downOrFrozen() || !eye || !eye->activeInHierarchy()) return;
    if (auto* sight = eye->getComponent<HexlaSight>()) sight->setSeeRange(kLongSight);
}

}  // namespace game
