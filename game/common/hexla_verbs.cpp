#include "game/common/hexla_verbs.h"

#include "engine/core/world.h"

namespace game {

void removeKnockedOutBody(engine::World& w) {
    // Whichever body took her place: the ragdoll, the thrown one or the statue.
    for (const char* name : {"HexlaRagdoll(Clone)", "HexlaForceRagdoll(Clone)", "HexlaFreezedoll(Clone)"})
        if (auto* body = w.find(name)) w.destroy(body);
}

}  // namespace game
