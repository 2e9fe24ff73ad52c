/*
 * Fills one registry by handing it to each folder's registerClasses in turn.
 */
#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/creatures/register.h"
#include "game/day/register.h"
#include "game/escape/register.h"
#include "game/hexla/register.h"
#include "game/house/register.h"
#include "game/items/register.h"
#include "game/music/register.h"
#include "game/player/register.h"
#include "game/shell/register.h"
#include "game/sounds/register.h"

namespace game {

// Each folder registers its own classes, lowest first.
void registerAll(engine::Registry& r) {
    // A new folder needs its own call in this list, since a folder's types reach the registry
    // through its registerClasses; place it after the folders it builds on, to keep the order.
    sounds::registerClasses(r);
    player::registerClasses(r);
    music::registerClasses(r);
    shell::registerClasses(r);
    creatures::registerClasses(r);
    escape::registerClasses(r);
    house::registerClasses(r);
    items::registerClasses(r);
    day::registerClasses(r);
    hexla::registerClasses(r);
}

}  // namespace game
