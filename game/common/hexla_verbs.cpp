#include "game/common/hexla_verbs.h"

#include "engine/core/world.h"

namespace game {

void removeKnockedOutBody(engine::World& w) {
    if (auto* body = w.find("HexlaRagdoll(Clone)")) w.destroy(body);
}

}  // namespace game
