#pragma once
// The attic spider. Only its record and the two calls Hexla's catch and the end of the day
// make on it are here yet; they do nothing until the spider comes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace engine

namespace game {

class AtticSpider : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController;
    bool playerCaught = false;
    bool spiderDead = false;
    engine::Ref<engine::GameObject> spiderParent;
    engine::Ref<engine::Transform> spiderStartPosition;
    engine::Ref<engine::Transform> spiderPlayerPosition;
    bool huntPlayer = false;
    bool foodTime = false;
    float spiderDeadTimer = 8;
    float spiderEatTimer = 0;
    float beforeBackToNestTimer = 0;
    bool spiderStartEat = false;
    bool SpiderBitePlayer = false;
    engine::Ref<engine::Transform> PlayerPos;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::Transform> FoodPlate;
    float spiderSpeed = 0;
    engine::Ref<engine::Animator> spider2AnimHolder;
    engine::Ref<engine::GameObject> foodCollider;
    engine::Ref<engine::GameObject> playerCollider;
    float damping = 0;
    bool soundSeePlayed = false;
    bool soundAttackPlayed = false;

    void hexlaCaughtPlayer() {}
    void hexlaCaughtPlayerReset() {}
    // Shot dead: nothing happens until the spider comes.
    void spiderIsDead() {}

    static void describe(engine::ClassInfo<AtticSpider>& c);
};

}  // namespace game
