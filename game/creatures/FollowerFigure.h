#pragma once
// The follower figure (the maniac): a creature with a navigation AI of its own. It walks between
// its waypoints "Nav1" to "Nav19", lingering 10 s at each; told where the player is (the bats'
// zone does it) it follows at a run and strikes at close range, its eye ray keeping its knowledge
// fresh while it sees the player; it stops 3 s before a closed door or, while it knows where the
// player is, a wardrobe, and then opens it. Losing the player it stands, breathes slowly again
// and after a while walks on to a waypoint of chance. Nothing in the game creates one: it acts
// where a scene holds it with the objects it expects.
//
// Its public flags are the scene's and the zones': the bats' zone tells it where the player is,
// the wardrobe tells it whether the player hides there, the teleport zones read what it knows.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class NavMeshAgent;
}  // namespace engine

namespace game {

class ManiacBreath;
class ManiacScream;

class FollowerFigure : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Point = engine::Ref<engine::Transform>;

    Point myTransform;       // not read
    Obj oriska, oriskaBody;  // not read
    Point target;            // where the agent goes
    Point nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16, nav17,
        nav18, nav19;  // found by name at start
    Point player;      // "Player", found at start
    engine::Ref<engine::NavMeshAgent> navComponent;

    bool timerOnOff = true;  // the waypoint clock runs
    bool timerStop = false;  // the waypoint clock is held
    bool seePlayer = false;  // it knows where the player is
    bool attackingPlayer = false;
    bool FollowPlayer = false;  // following has begun; it also holds off the stuck guard
    bool stopFollow = false;    // not following
    bool robotdead = false;
    bool playerHiding = false;  // the player hides in a wardrobe
    bool monsterSearch = false;
    bool waypointWaitTime = false;  // written, not read
    bool breakDoor = false;
    bool startHittingPlayer = false;                          // a strike has landed; nothing reads it
    bool stopHittingPlayer = false;                           // strikes are called off
    bool PlayerVisible = false;                               // its eye ray sees the player
    bool DoorOpenVisible = false, DoorClosedVisible = false;  // cleared when the player is seen; not read
    bool garderobVisible = false;
    bool stopAndAttackPlayer = false;
    bool oriskaActive = false;
    bool waypointStop = false;  // the arrival look at a waypoint is done
    bool huntingPlayer = false;

    float timer = 0;  // the waypoint clock, s
    float Stucktimer = 0;
    bool StucktimerOnOff = false;
    float Huntingtimer = 0;
    bool HuntingtimerOn = false;
    float number = 0;  // the waypoint drawn
    float numberRoar = 0;

    Obj animationHolder;  // the body, with "Walk", "idle", "attack", "hurt"
    float damping = 0;
    int damp = 5;
    float rotationSpeed = 0;
    float seeRange = 10;  // following range, m
    float attackRange = 4;
    float stopFollowRange = 4;
    float distance = 0;          // to the player
    float distanceWaypoint = 0;  // to `target`
    bool soundEffectPlay = false;
    float RobotRotatespeed = 0.1f;  // turning factor when close

    Obj robotEyes;
    Obj yellowRay1;  // origin and direction of the eye ray
    Obj yellowRay2;  // origin and direction of the door ray
    Obj RedRay, monsterAnimHandDoor, roboteyeBack;
    Obj monsterHeadAnim;  // with "ManiacHeadAnim"
    Obj followSoundHolder, roarSoundHolder, FootstepSoundHolder, BreathingSoundHolder, musicHolder, HuntmusicHolder;
    bool PlayerDead = false;
    bool ManiacSeeLocker = false;
    bool ManiacOpenLocker = false;  // written, not read
    bool seeLockerDoor = false;
    bool seeSmashDoor = false;
    Obj LockerButtons;
    float playerVisibleTimer = 0;      // how long it keeps knowing where the player is, s
    float yellowRayLenght = 0;         // the eye ray's length, m
    Obj maniacHandSmash;               // shown while it knows where the player is
    bool reduseraTimerHiding = false;  // the knowledge was cut short for this hiding
    Obj soundeffectsHolder;
    SoundClip maniacFootstepsWalk, maniacFootstepsFollow;
    bool maniacSeePlayer = false;  // the see-player sounds have played
    engine::Ref<ManiacBreath> breathSoundHolder;
    engine::Ref<ManiacScream> screamSoundHolder;
    bool maniacMoving = false;
    bool footstepPlaying = false;

    float seeOpenDoorTimer = 5;  // not read
    float seeClosedDoorTimer = 3;
    float seeClosedGarderobDoorTimer = 3;
    bool monsterHurt = false;
    Obj monsterHand;        // with the collider of its strike
    float timerCount2 = 2;  // hurt time, s
    bool monsterIsFreezed = false;
    bool disableMonster = false;
    Obj gameController;  // not read

    // Speeds and distances of its ways of going.
    static constexpr float kWalkSpeed = 3.8f;
    static constexpr float kFollowSpeed = 7.6f;
    static constexpr float kCloseStop = 4.5f;
    static constexpr float kDoorRay = 6;
    static constexpr float kKnowFor = 10;
    static constexpr float kKnowWhileHiding = 4;

    void start() override;
    void update(float dt) override;

    // Told where the player is (the bats' zone).
    void toldWherePlayerIs();

    void followPlayer();
    void newNav();
    void randomNav();
    engine::Routine attackPlayer();
    engine::Routine stopfollowPlayer();
    engine::Routine randomNavAfterAttack();
    engine::Routine stopAndAttack();
    engine::Routine afterFollow();
    void letMomSwing() {}
    void playerStillHiding() {}

    // Waypoint `n` (1 to 19); nullptr for another number or one the scene lacks.
    engine::Transform* waypoint(int n) const;
    // The waypoint of a draw: 1 and 2 give "Nav1", ..., 37 and 38 "Nav19".
    static int waypointOfDraw(int draw) { return (draw + 1) / 2; }
    // The waypoint after a strike or a loss: 37 and 39 give "Nav19", 38 none (the target stays).
    static int waypointAfterAttack(int draw);

    static void describe(engine::ClassInfo<FollowerFigure>& c);

private:
    bool moving() const;
    void setAgentSpeed(float s) const;
    void look(const SoundClip& steps);
    void setTargetTo(int waypoint);
    void engage();
    void waypointClock(float dt);
    void destination();
    void eyeRay();
    void doorRay(float dt);
    void waitAtDoor(engine::GameObject& door, std::string_view openClip, float dt);
    void waitAtWardrobe(engine::GameObject& door, bool front, float dt);
    bool frozen() const { return monsterIsFreezed; }

    Agent agent_;
    Clips body_;
    Source steps_;
};

}  // namespace game
