#include "game/creatures/AtticSpider.h"

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"

namespace game {

void AtticSpider::describe(engine::ClassInfo<AtticSpider>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, gameController).optional();
    FIELD(c, playerCaught);
    FIELD(c, spiderDead);
    FIELD(c, spiderParent).optional();
    FIELD(c, spiderStartPosition).optional();
    FIELD(c, spiderPlayerPosition).optional();
    FIELD(c, huntPlayer);
    FIELD(c, foodTime);
    FIELD(c, spiderDeadTimer);
    FIELD(c, spiderEatTimer);
    FIELD(c, beforeBackToNestTimer);
    FIELD(c, spiderStartEat);
    FIELD(c, SpiderBitePlayer);
    FIELD(c, PlayerPos).optional();
    FIELD(c, Player).optional();
    FIELD(c, Hexla).optional();
    FIELD(c, FoodPlate).optional();
    FIELD(c, spiderSpeed);
    FIELD(c, spider2AnimHolder).optional();
    FIELD(c, foodCollider).optional();
    FIELD(c, playerCollider).optional();
    FIELD(c, damping);
    FIELD(c, soundSeePlayed);
    FIELD(c, soundAttackPlayed);
    METHOD(c, hexlaCaughtPlayer);
    METHOD(c, hexlaCaughtPlayerReset);
    METHOD(c, spiderIsDead);
}

}  // namespace game
