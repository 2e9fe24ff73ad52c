#pragma once
// Hexla's brain and the record of the chase. The record is her fields, the ones the design names
// and the scene sets; they are private to her folder. Components of every system tell her what
// happened through the verbs of `ChaseRecord` (game/common/hexla_verbs.h), which this class
// implements; her physics step reads the record and steers her agent and her clips, so a verb
// takes effect at her next step.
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
#include "game/common/hexla_verbs.h"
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

class EnemyAIHexla : public ChaseRecord {
public:
    // Patrol speeds, the same in every difficulty.
    static constexpr float kPatrolSpeed = 1.2f;
    static constexpr float kPatrolWalkSpeed = 0.9f;

    void start() override;
    void fixedUpdate(float dt) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // ---- the verbs of the chase record, in the order of ChaseRecord (EnemyAIHexla.cpp)
    bool knockedOut() const override { return downOrFrozen() || hitByPepperStart; }
    bool blinded() const override { return hitByPepper; }
    bool inSauna() const override { return hexlaInBastu; }
    bool caughtLastTime() const override { return playerCaughtLastTime; }
    bool knockOutBegun() const override { return ragdollSpawn; }
    bool playerLockedInCell() const override { return playerInPrison; }
    void hearNoise(bool resetSearchTimer, bool resetSafeTimer) override;
    engine::Ref<engine::GameObject> swapMarker(engine::GameObject* markerTemplate, engine::Vec3 position,
                                               engine::Quat rotation) override;
    engine::GameObject* keepMarker(engine::GameObject* markerTemplate, engine::Vec3 position,
                                   engine::Quat rotation) override;
    void playerFell() override;
    void playerHidInCar() override;
    void playerLeftCar() override;
    void clearHidingFlags() override;
    void playerTookTeddy() override;
    void playerDroppedTeddy() override;
    void carStarted() override;
    void saunaHeaterOn() override;
    void saunaHeaterOff() override;
    void saunaBarDown() override;
    void saunaBarUp() override;
    void spareTheBlow() override;
    void putBackAt(const engine::Transform* at) override;
    void resetAfterCapture() override;
    void resetAfterUnderBed() override;
    void playerOutOfPrison() override;
    void morningReset() override;

    // ---- the creatures: the spider's bite and death, the teddy in its cradle (EnemyAIHexla_creatures.cpp)
    bool holdsPlayerCaught() const override { return playerGetCaught; }
    void spiderBitPlayer() override;
    void spiderKilled() override;
    void sentHomeByTeddy(const engine::Transform* start) override;

    // ---- the verbs of the prison cell's door (EnemyAIHexla_cell.cpp)
    bool comesForPlayer() const override;
    void playerFreedFromCell() override;

    // ---- what strikes her, her blindness and her anger (EnemyAIHexla_knockouts.cpp). Each
    // records the hit; her next step answers it (the clip, the body that replaces hers, the
    // notice). An arrow and a shot also end her anger.
    void struckByArrow() override;
    void struckByShot() override;   // the shotgun
    void caughtInBlast() override;  // the gas can's explosion: as a shot
    void struckByCar() override;
    void frozenByTrap() override;
    // The pepper spray reached her: blind for 30 s from now, her close sensor on.
    void sprayedWithPepper() override;
    // Her return after a knock-out (HexlaReturn): the knock-out, sauna and pepper flags cleared,
    // the sauna's clocks set again, a wait at a waypoint begun; she comes back at chase speed
    // while the player still carries the teddy, and forgives the spider's death.
    void returnedAfterKnockout();

    // She stands beside the car, where its bumper does not strike her.
    bool besideCar() const { return hexlaStandBesideCar; }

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

    // ---- the verbs of the hiding places, the window and her trigger zones (EnemyAIHexla_hiding.cpp)
    bool seesPlayer() const override { return seePlayer; }
    void playerHidesIn(HidingPlace place, bool hidden) override;
    void playerHidesInHole(bool inHole) override;
    void playerHidesInZone(bool hiding) override;
    void losesSightOfPlayer() override;
    void seesNearPlayer() override;
    void touchesPlayerWhileBlind() override;
    void standsBesideCar(bool beside) override;
    void playerShutInCell() override;
    void playerWalksOutOfCell() override;
    void shutsCellDoor() override;
    void passesCellDoorAgain() override;
    void comesIntoCell() override;

    // ---- the verbs of the traps and the hazard zones of the house (EnemyAIHexla_traps.cpp)
    bool downOrFrozen() const override { return hitByArrow || hitByGun || hitByCar || bastuKilled || freeze; }
    bool playerHiddenInHole() const override { return playerInHole; }
    void enteredSauna() override;
    void leftSauna() override;
    void playerInSauna(bool inside) override;
    void saunaBarKnockedOff() override;

    // ---- called by name (clip events, the pepper's end) and by her own step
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

    // The waypoint of a draw: 1 and 2 give "Nav1", ..., 31 and 32 "Nav16".
    static int waypointOfDraw(int draw) { return (draw + 1) / 2; }
    engine::Transform* waypoint(int n) const;

    static void describe(engine::ClassInfo<EnemyAIHexla>& c);

private:
    friend class EnemyEye;  // her eye writes what it sees into `seePlayer`

    // ---- the record: the fields the design names, in their order (the scene's keys)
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

    // ---- the hiding places' helper (EnemyAIHexla_hiding.cpp)
    // A player who hid as she woke (the player object switched off) was not found by her start:
    // she looks again, so that her distance to the player is not left at 0, where any sight of
    // the player would be a catch.
    void findPlayerAgain();

    // ---- her helpers and the sections of her step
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
    // Clears the chase and switches her brain off.
    void endChase();

    // ---- her own state, beside the record
    Agent agent;  // her own navigation agent
    Clips clips;  // the clips of `animationHolder`
    // A door has set her speed to 0 and nothing has resumed her since. A door she opens may still
    // carry its closed tag on her next step (it notices its clip on its own pass), which stops
    // her again after she resumed; once it is "Untagged" or out of her ray she walks on.
    bool heldByDoor_ = false;
    // The newest noise marker: the one she walks to. A marker a newer noise replaces takes the
    // old name and leaves this handle.
    engine::Ref<engine::GameObject> newestMarker_;

    // ---- the knock-outs' own state
    enum class Body { Ragdoll, Thrown, Statue };
    enum class Notice { Plain, Shot };
    // Creates the body at her pose, hides her visible body and shows the notice.
    void putBodyInPlace(Body body, Notice notice);
    void showGoneNotice(Notice notice);
    void setSight(bool on);
    void lockSaunaDoor();
    // The heat's clock and the barred door's back at their start.
    void restartSaunaClocks();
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
