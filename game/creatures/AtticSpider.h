#pragma once
// The giant spider in its nest in the attic ("spiderControll"). It sits still until the player
// comes close, then runs at the player and kills with one bite. Meat on the plate lures it away
// to eat for 10 s; a player who backs out of its zone makes it retreat to a back-off point, wait
// there 7 s and go home; the shotgun kills it, which angers Hexla (she loses her pet).
//
// It walks without the navigation mesh: it steps along its own forward axis and turns, damped,
// towards a point (height ignored). Its state is its flags; its zones (SpiderZone) and the hatch
// over its nest (SpiderHatchButton) set them, and its frame pass moves it:
//   in the nest (`spiderInNest`) -> hunting (`huntPlayer`) -> biting (`SpiderBitePlayer`, 8 s)
//   in the nest -> to the food (`foodTime`) -> eating (`spiderStartEat`, 10 s) -> going home
//   hunting -> retreating (`spiderResetNow`) -> waiting (`spiderBackoff`, 7 s) -> going home
//   (`spiderRunToNest`) -> in the nest (its nest zone); dead (`spiderDead`) at any time.
// Hexla's catch stands it down for the rest of the day (`playerCaught`).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace engine

namespace game {

class CrouchButton;
class SpiderSounds;

class AtticSpider : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController;  // carries Hexla's return and the hurt overlays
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
    engine::Ref<engine::GameObject> Player;  // no behaviour reads it
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::Transform> FoodPlate;
    float spiderSpeed = 0;
    engine::Ref<engine::Animator> spider2AnimHolder;
    engine::Ref<engine::GameObject> foodCollider;
    engine::Ref<engine::GameObject> playerCollider;
    float damping = 0;
    bool soundSeePlayed = false;
    bool soundAttackPlayed = false;
    bool spiderResetNow = false;
    bool spiderRunToNest = false;
    bool spiderBackoff = false;
    bool spiderInNest = true;
    engine::Ref<SpiderSounds> soundEffectHolder;
    engine::Ref<CrouchButton> playerHukaKnapp;
    engine::Ref<engine::GameObject> playerHukaKnappParent;
    engine::Ref<engine::GameObject> inactivateSpider;
    engine::Ref<engine::GameObject> inactivateSpiderTrigger;
    engine::Ref<engine::GameObject> spiderTrigger2;
    engine::Ref<engine::GameObject> meatOnPlate;
    engine::Ref<engine::GameObject> leavetrigger;
    engine::Ref<engine::Transform> spiderNestPosition;
    engine::Ref<engine::Transform> spiderNotHuntPosition;

    static constexpr float kFoodSpeed = 10;  // m/s, straight at the plate
    static constexpr float kMeal = 10;       // s of eating
    static constexpr float kBackOffWait = 7;
    static constexpr float kToBitePlace = 1;  // s after a bite, then at its bite place
    static constexpr float kBackHome = 7;     // s more, then home

    void start() override;
    void update(float dt) override;

    // ---- what others do to it
    // Hexla has caught the player: it stands down for the day.
    void hexlaCaughtPlayer();
    // The end of the day puts it back in its nest.
    void hexlaCaughtPlayerReset();
    // Shot dead.
    void spiderIsDead();
    // A shot into its nest wakes it: it hunts, unless it is biting.
    void shotAtNest();
    // The bite.
    void playerDead();
    void attack();
    void running();
    void idle();
    engine::Routine spiderToStartPos();

    // ---- what its zones tell it (SpiderZone)
    // The player came into a hunt zone.
    void playerEnteredHuntZone();
    // The player left a hunt zone, or reached the leave zone: a spider out of its nest retreats
    // to the back-off point, whose zone comes on.
    void playerLeftHuntZone(const engine::Ref<engine::GameObject>& backOffZone);
    // It reached the back-off point, its nest or the plate.
    void reachedBackOffPoint();
    void reachedNest();
    void reachedFood();

    // Moves it one frame towards `point` at `speed`: along its own forward axis, then turned
    // towards the point by `damping` x dt of the way.
    void moveTowards(engine::Vec3 point, float speed, float dt);

    static void describe(engine::ClassInfo<AtticSpider>& c);

private:
    void play(const char* state);
    // Which of its colliders is on: the one for the food and home, or the one for the player.
    void colliders(bool food, bool player);
    void placeAt(const engine::Ref<engine::Transform>& at);
    // Home in its nest, its bite and its sounds over, its second hunt zone off and its first on.
    void backHome();

    // ---- what the bite and the death do to Hexla, her return and the player
    void hexlaStandsForBite();
    void angerHexla();
};

}  // namespace game
