/*
 * Describes spiderControll to the engine: its object references, its state flags and timers, and
 * two methods that other parts can call by name. No behaviour runs here; the table ties strings to
 * members, so code elsewhere can set a flag or call a method without including this class's
 * header.
 */
#include "game/enemies/spiderControll.h"

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"

namespace game {

// The strings keep the members' exact spelling, with its mix of capitals such as SpiderBitePlayer
// beside spiderStartEat. Change a string together with the code that looks it up, since a name
// that is not found is skipped silently.
void spiderControll::describe(engine::ClassInfo<spiderControll>& c) {
    c.field("gameController", &spiderControll::gameController)
        .field("playerCaught", &spiderControll::playerCaught)
        .field("spiderDead", &spiderControll::spiderDead)
        .field("spiderParent", &spiderControll::spiderParent)
        .field("spiderStartPosition", &spiderControll::spiderStartPosition)
        .field("spiderPlayerPosition", &spiderControll::spiderPlayerPosition)
        .field("huntPlayer", &spiderControll::huntPlayer)
        .field("foodTime", &spiderControll::foodTime)
        .field("spiderDeadTimer", &spiderControll::spiderDeadTimer)
        .field("spiderEatTimer", &spiderControll::spiderEatTimer)
        .field("beforeBackToNestTimer", &spiderControll::beforeBackToNestTimer)
        .field("spiderStartEat", &spiderControll::spiderStartEat)
        .field("SpiderBitePlayer", &spiderControll::SpiderBitePlayer)
        .field("PlayerPos", &spiderControll::PlayerPos)
        .field("Player", &spiderControll::Player)
        .field("Hexla", &spiderControll::Hexla)
        .field("FoodPlate", &spiderControll::FoodPlate)
        .field("spiderSpeed", &spiderControll::spiderSpeed)
        .field("spider2AnimHolder", &spiderControll::spider2AnimHolder)
        .field("foodCollider", &spiderControll::foodCollider)
        .field("playerCollider", &spiderControll::playerCollider)
        .field("damping", &spiderControll::damping)
        .field("soundSeePlayed", &spiderControll::soundSeePlayed)
        .field("soundAttackPlayed", &spiderControll::soundAttackPlayed)
        .method("hexlaCaughtPlayer", &spiderControll::hexlaCaughtPlayer)
        .method("hexlaCaughtPlayerReset", &spiderControll::hexlaCaughtPlayerReset);
}

}  // namespace game
