#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/flow/register.h"
#include "game/house/register.h"
#include "game/player/playerInBeartrap.h"
#include "game/player/register.h"

namespace game {

void registerAll(engine::Registry& r) {
    player::registerClasses(r);
    // The hurt overlays belong with the player's classes; this line moves into the player's
    // registration call.
    playerInBeartrap::describe(r.add<playerInBeartrap>("playerInBeartrap"));
    house::registerClasses(r);
    registerFlow(r);
}

}  // namespace game
