#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/enemies/register.h"
#include "game/house/register_noise.h"

namespace game {

void registerAll(engine::Registry& r) {
    enemies::registerClasses(r);
    house::registerHouseNoise(r);
}

}  // namespace game
