#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/house/register.h"
#include "game/player/register.h"

namespace game {

void registerAll(engine::Registry& r) {
    player::registerClasses(r);
    house::registerClasses(r);
}

}  // namespace game
