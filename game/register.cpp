#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/flow/register.h"
#include "game/player/playerInBeartrap.h"

namespace game {

void registerAll(engine::Registry& r) {
    // The hurt overlays belong with the player's classes; their registration moves into the
    // player's registration call once it exists on this branch.
    playerInBeartrap::describe(r.add<playerInBeartrap>("playerInBeartrap"));
    registerFlow(r);
}

}  // namespace game
