#pragma once
// Hexla's brain and the shared record of the chase. About forty components of every subsystem
// find her object ("HexlaParent"), take this component and write its public fields: what she
// heard, where the player hides, what struck her, whether the player is caught. Her physics step
// reads them and steers her agent and her clips; a write takes effect at her next step.
//
// The step runs in a fixed order of sections (see fixedUpdate); each section may act on what an
// earlier one changed in the same step.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace game {

class NightmareHuntMusic;
class TeddyMusic;
class HexlaSounds;
class CrouchButton;
class SoundEffects;
class AtticSpider;
class ClipHolder;
class CaptureSequences;

class EnemyAIHexla : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> hexlaEye;
    engine::Ref<engine::GameObject> hexlaLock;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> bedtargetTemp1;
    engine::Ref<engine::Transform> bedtargetTemp2;
    engine::Ref<engine::Transform> bedtargetTemp3;
    engine::Ref<engine::Transform> coffintargetTemp4;
    engine::Ref<engine::Transform> coffintargetTempBY;
    engine::Ref<engine::Transform> cartargetTemp;
    engine::Ref<engine::GameObject> bedCam1;
    engine::Ref<engine::GameObject> bedCam2;
    engine::Ref<engine::GameObject> bedCam3;
    engine::Ref<engine::GameObject> coffinHead1;
    engine::Ref<engine::GameObject> coffinHead2;
    engine::Ref<engine::GameObject> carHead;
    bool hidingUnderBed1 = false;
    bool hidingUnderBed2 = false;
    bool hidingUnderBed3 = false;
    bool hidingInCoffin4 = false;
    bool hidingInCoffinBY = false;
    bool hidingInCar = false;
    bool playerHiding = false;
    bool playerInHole = false;
    bool hexlaInBastu = false;
    bool bastuswitchOn = false;
    bool bastuBomNere = false;
    bool bastuTimeOff = false;
    float bastuTimer = 0;
    float bastuDoorTimer = 0;
    engine::Ref<engine::GameObject> bastuDoor;
    engine::Ref<engine::GameObject> bastuDoorCarv;
    engine::Ref<engine::GameObject> bastuBom;
    bool StartbastuSafeTimer = false;
    float bastuSafeTimer = 0;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::Transform> playerPos;
    engine::Ref<engine::NavMeshAgent> navComponent;
    float number = 0;
    float speed = 0;
    engine::Ref<engine::Transform> nav1;
    engine::Ref<engine::Transform> nav2;
    engine::Ref<engine::Transform> nav3;
    engine::Ref<engine::Transform> nav4;
    engine::Ref<engine::Transform> nav5;
    engine::Ref<engine::Transform> nav6;
    engine::Ref<engine::Transform> nav7;
    engine::Ref<engine::Transform> nav8;
    engine::Ref<engine::Transform> nav9;
    engine::Ref<engine::Transform> nav10;
    engine::Ref<engine::Transform> nav11;
    engine::Ref<engine::Transform> nav12;
    engine::Ref<engine::Transform> nav13;
    engine::Ref<engine::Transform> nav14;
    engine::Ref<engine::Transform> nav15;
    engine::Ref<engine::Transform> nav16;
    bool seePlayer = false;
    bool seePlayerTimer = false;
    float offScreenDot = 0.8f;
    bool waypointStop = false;
    bool waypointStart = true;
    float distanceWaypoint = 0;
    float distance = 0;
    float attackDistance = 0;
    bool waypointWaitTime = false;
    bool timerOnOff = true;
    float timer = 0;
    float timerSee = 0;
    float timerSearch = 0;
    float timerBed = 0;
    float safeTimer = 0;
    bool resetSafeTimer = false;
    bool startTimerSearch = false;
    bool HexlaSearching = false;
    bool HexlaSearch = false;
    bool HexlaMoving = false;
    bool attackingPlayer = false;
    bool huntPlayer = false;
    bool hexlaIsFollow = false;
    engine::Ref<engine::GameObject> animationHolder;
    bool startWalk = false;
    bool stopWalk = false;
    bool startAttack = false;
    bool hexlaHearPlayer = false;
    bool hexlaHearObject = false;
    bool playerHidingUnderBed = false;
    bool playerHidingInCoffin = false;
    bool playerHidingInCoffinBackyard = false;
    bool playerHidingInCar = false;
    bool hexlaStandBesideCar = false;
    bool hexlaLookUnderBed = false;
    engine::Ref<engine::GameObject> allBedButtons;
    bool playerGetCaught = false;
    bool checkInstansName = false;
    bool playerFallDeath = false;
    bool dontHitPlayer = false;
    engine::Ref<engine::GameObject> doorRay;
    engine::Ref<engine::GameObject> checkGround;
    float seeClosedDoorTimer = 0;
    bool hexlaSeeDoor = false;
    bool hexlaSeeLockedDoor = false;
    bool stopSeeLockedDoor = false;
    engine::Ref<engine::GameObject> gameController;
    bool playerCaughtLastTime = false;
    engine::Ref<CrouchButton> playerHukaKnapp;
    engine::Ref<engine::GameObject> playerHukaKnappParent;
    engine::Ref<engine::GameObject> optionButton;
    engine::Ref<engine::Transform> PlayerCoffinPos;
    engine::Ref<engine::Transform> PlayerCoffinBYPos;
    engine::Ref<engine::Transform> PlayerCarPos;
    engine::Ref<engine::GameObject> coffinLock;
    engine::Ref<engine::GameObject> coffinLockBY;
    engine::Ref<AtticSpider> Spider;
    engine::Ref<engine::GameObject> bearTrap;
    engine::Ref<engine::GameObject> bearTrapOrganic;
    engine::Ref<engine::Transform> bearTrapSP;
    bool droppingBeartrap = false;
    bool soundPlaying = false;
    engine::Ref<ClipHolder> soundHolder1;  // the beds' capture sounds
    engine::Ref<ClipHolder> soundHolder2;
    engine::Ref<ClipHolder> soundHolder3;
    engine::Ref<SoundEffects> playerSounds;
    engine::Ref<HexlaSounds> hexlaSounds;
    std::vector<engine::Ref<engine::GameObject>> NPoints;
    bool seeStairs = false;
    bool hitByArrow = false;
    bool hitByGun = false;
    bool hitByCar = false;
    bool hitByPepper = false;
    bool hitByPepperStart = false;
    bool freeze = false;
    bool bastuKilled = false;
    bool ragdollSpawn = false;
    engine::Ref<engine::Transform> hexlaRagdoll;
    engine::Ref<engine::Transform> hexlaForceRagdoll;
    engine::Ref<engine::Transform> hexlaFreezedoll;
    engine::Ref<engine::GameObject> hexlaDisaper;
    engine::Ref<engine::GameObject> hexlaGoneNormalText1;
    engine::Ref<engine::GameObject> hexlaGoneEasyText1;
    engine::Ref<engine::GameObject> hexlaGoneHardText1;
    engine::Ref<engine::GameObject> hexlaGoneExtremeText1;
    engine::Ref<engine::GameObject> hexlaGoneEasyShotText;
    engine::Ref<engine::GameObject> hexlaGoneNormalShotText;
    engine::Ref<engine::GameObject> hexlaGoneHardShotText;
    engine::Ref<engine::GameObject> hexlaGoneExtremeShotText;
    float hexlasVarSpeed = 0;
    float hexlasAnimSpeed = 0;
    bool turnFacePlayer = false;
    bool playerInPrison = false;
    bool prisondoorClosed = false;
    bool playerNearHexla = false;
    bool HexlaGonnaSmack = false;
    bool playerHaveTeddy = false;
    bool spiderIsDead = false;
    bool playerStartCar = false;
    bool hexlaEyeColorTimerOn = false;
    float hexlaEyeColorTimer = 0;
    float blindTimer = 30;
    bool hexlaPepperReact = false;
    engine::Ref<engine::GameObject> hexlaEyeColor;
    engine::Ref<TeddyMusic> teddyMusicHolder;
    engine::Ref<NightmareHuntMusic> HexlaHuntMusicHolder;
    engine::Ref<engine::GameObject> startCarButton;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> reverseButton;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> engineOffSound;
    engine::Ref<engine::GameObject> engineStartSound;
    engine::Ref<engine::GameObject> ObjectHolder;
    engine::Ref<engine::GameObject> hexlaCloseTrigger;

    // Patrol speeds, the same in every difficulty.
    static constexpr float kPatrolSpeed = 1.2f;
    static constexpr float kPatrolWalkSpeed = 0.9f;

    void start() override;
    void fixedUpdate(float dt) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Any of the hits that put her out of action.
    bool knockedOut() const { return hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart || freeze; }

    // Chooses the next waypoint from `number`.
    void newNav();
    void followPlayer();
    void facePlayer();
    void facePlayerBed();
    void HexlaDecisions();
    void pepperAnimDone();
    engine::Routine Playercaught();
    engine::Routine dropBearTrap();
    engine::Routine cleaning();

    // What the ends of a day and the mornings do to her record.
    // Clears the chase and switches her brain off.
    void endChase();
    // After a capture in the open, a fall or a bite: also her catch and knock-out flags.
    void resetAfterCapture();
    // After the capture under a bed: also the bed flags.
    void resetAfterUnderBed();
    // Each morning, as her brain comes back on.
    void morningReset();
    // The player is out in the open: no hiding flag holds.
    void clearHidingFlags();
    // Puts her at a start point; she is switched off and on around the move, so that her agent
    // starts from there rather than walking back to where she stood.
    void putBackAt(const engine::Transform* at);

    // The waypoint of a draw: 1 and 2 give "Nav1", ..., 31 and 32 "Nav16".
    static int waypointOfDraw(int draw) { return (draw + 1) / 2; }
    engine::Transform* waypoint(int n) const;

    // ---- What puts her out of action and how she answers it: the knock-outs, the pepper's
    // blindness, the sauna's heat and her anger (EnemyAIHexla_knockouts.cpp).
    // What struck her. Each records the hit; her next step answers it (the clip, the body that
    // replaces hers, the notice). An arrow and a shot also end her anger.
    void struckByArrow();
    void struckByShot();  // the shotgun and the explosion
    void struckByCar();
    void frozenByTrap();
    // The pepper spray reached her: blind for 30 s from now, her close sensor on.
    void blinded();
    // The blinded Hexla was touched: she sees again at once.
    void sightRestored();
    // The player shot her pet dead (the crow): she is angered, unless her body lies out.
    void petKilled();
    // Her return after a knock-out: the knock-out, sauna and pepper flags cleared, the sauna's
    // clocks set again, a wait at a waypoint begun; she comes back at chase speed while the
    // player still carries the teddy, and forgives the spider's death.
    void returnedAfterKnockout();
    // Her knocked-out body has been put in her place and not yet taken away by her return.
    bool bodyOut() const { return ragdollSpawn; }

    // Put the knocked-out body in her place at once, or after 3 s and 2.5 s.
    void hexlaHitByCar();
    void hexlaHitByGun();
    engine::Routine hexlaHitByArrow();
    engine::Routine hexlaFreeze();
    // She stops and rubs her eyes.
    void hexlaHitByPepper();

    // Her angry and calm eye colours.
    static constexpr engine::Color kAngryEyes{0.2264151f, 0, 0, 1};
    static constexpr engine::Color kCalmEyes{0.5882353f, 0.5882353f, 0.5882353f, 1};
    static constexpr float kBlindSeconds = 30;

    static void describe(engine::ClassInfo<EnemyAIHexla>& c);

private:
    int difficulty() const;
    bool nightmare() const;
    bool agentStill() const;
    // The capture sequence on the player's object.
    CaptureSequences* capture() const;
    // Asks the capture sequence to take the player and to narrow the view.
    void takePlayer();
    void playClip(std::string_view clip);
    void playMovingClip();
    void drawNumber();
    bool targetNamed(std::string_view name) const;
    NightmareHuntMusic* huntMusic() const;
    void turnTowards(engine::Vec3 point, float maxRadians);

    // Sections of the step, in their order.
    void angerColour(float dt);
    void measurements();
    void safetyClock(float dt);
    void knockoutStart();
    void standstillAndWalk();
    void destinationAndArrival();
    void waypointWait(float dt);
    void huntStartAndLoss(float dt);
    void searchClock(float dt);
    void doorRayStep(float dt);
    void groundRay();
    void catchTest();
    void hidingChecks(float dt);
    void noiseTargets();
    void hidingPlaceTargets();
    void turnToNearPlayer(float dt);
    void sauna(float dt);
    void pepperBlindness(float dt);

    void beginHunt();
    void holdAtDoor();
    void resumeAfterDoor();
    void giveUpDoor();
    void waitAtDoor(engine::GameObject* door, const char* openClip, float dt);
    void rattleLockedDoor(engine::GameObject* door, const char* rattleClip, const char* tryClip, float dt);
    void pullOutOfHiding(int where);
    void blow(const char* clip);
    void startHidingCatch();

    Agent agent;  // her own navigation agent
    Clips clips;  // the clips of `animationHolder`
    // A door has set her speed to 0 and nothing has resumed her since. A door she opens may still
    // carry its closed tag on her next step (it notices its clip on its own pass), which stops
    // her again after she resumed; once it is "Untagged" or out of her ray she walks on.
    bool heldByDoor_ = false;

    // ---- the knock-outs' own state
    enum class Body { Ragdoll, Thrown, Statue };
    enum class Notice { Plain, Shot };
    // Creates the body at her pose, hides her visible body and shows the notice.
    void putBodyInPlace(Body body, Notice notice);
    void showGoneNotice(Notice notice);
    void setSight(bool on);
    void lockSaunaDoor();
    // A body put in her place after a wait: its kind and when it is due. Her routine that puts
    // it there ends with her object; a body still due well after its time was lost that way
    // (the day ended under her), and her next step puts it there, so that she does not stay
    // knocked out for good.
    bool bodyDue_ = false;
    Body dueBody_ = Body::Ragdoll;
    double dueAt_ = 0;
    void expectBody(Body body, float seconds);
    void putDueBody();
};

}  // namespace game
