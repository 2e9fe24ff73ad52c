#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/enemies/register.h"
#include "game/flow/register.h"
#include "game/house/register.h"
#include "game/house/register_noise.h"
#include "game/items/register.h"
#include "game/player/register.h"
#include "game/shell/register.h"

namespace game {

void registerAll(engine::Registry& r) {
    player::registerClasses(r);
    house::registerClasses(r);
    house::registerHouseNoise(r);
    enemies::registerClasses(r);
    registerFlow(r);
    items::registerClasses(r);
    shell::registerClasses(r);
}

}  // namespace game
