#pragma once
// The interaction ray, on the player's view. Every frame it casts 5 m ahead and reads the tag of
// what it hits: an item tag shows the pick-up button, the ring and the item's name, and a press
// takes the item into the hand (dropping what was there); a target tag shows the button and
// ring, and a press uses the item in hand there, or shows what is missing for 2 s. A press waits
// until a branch acts on it, so one made while looking at a wall is acted on at the next item.
//
// The item and target tags, and what each does, are the two tables of InteractionRay_items.cpp and
// InteractionRay_targets.cpp; the slot itself is the InventoryController on "GameController".

#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/scene/registry.h"
#include "game/common/items_verbs.h"
#include "game/common/parts.h"

namespace game {

class CheckExitDoor;
class CagedCrow;
class ChaseRecord;
class InventoryController;
class CarState;
class GuillotineTrigger;
class UseRay;
class WellCrank;
class PrisonCellDoor;
class ScrewPlate;
class OutdoorScrewPlate;
class SoundEffects;
class AtticSpider;
class DayRecord;

class InteractionRay : public ItemRay {
public:
    using Obj = engine::Ref<engine::GameObject>;

    Obj gameController;
    Obj Hexla;
    engine::Ref<engine::Transform> HexlaStartPos;
    Obj SeeRay;
    int layerMask = 256;       // complemented once when it starts: every layer but these
    bool playerTaken = false;  // a capture or the exit door: no prompt; the text timer runs on
    bool pickUp = false;       // a press of the pick-up button, pending until a branch acts on it
    bool dropObject = false;
    Obj pickUpButton;
    Obj dropPoint;
    Obj dropObjectButton;
    engine::Ref<SoundEffects> soundHolder;
    Obj mittenRing;
    Obj avklipptKabelCellar;
    Obj avklipptKabelVind;
    Obj KabelVind;
    Obj avklipptKabel;
    Obj fan;
    Obj fanCollider;
    bool playSound = false;  // the use guard: a use acts once per frame at most
    SoundClip klippKabel;
    SoundClip taBortPlanka;
    SoundClip doorLocked;
    SoundClip safeDoordoorLocked;
    SoundClip safeDoorOpen;
    SoundClip vapenDoorOpen;
    SoundClip hitCam;
    SoundClip plockaUppObject;
    SoundClip plockaUppNyckel;
    SoundClip plockaUppCrossbow;
    SoundClip placeBattery;
    SoundClip pickUpTeddy;
    SoundClip placebrunnsvev;
    SoundClip placeMelon;
    SoundClip drarIspak;
    SoundClip meatPlate;
    SoundClip vind2Dooropen;
    SoundClip vind2Lockopen;
    SoundClip pickUpGascan;
    SoundClip skruva;
    SoundClip fillSeed;
    Obj LampaDoor1;
    Obj LampaDoor2;
    engine::Ref<UseRay> doorRayHolder;
    Obj Bom;
    Obj DdoorLock;
    Obj arrowButton;
    Obj arrowArmborst;
    Obj Armborstladdad;
    Obj ArmborstOladdad;
    Obj avbitare;
    Obj hammare;
    Obj vas;
    Obj vas2;
    Obj safeKey;
    Obj exitKey;
    Obj hanglockKey;
    Obj padlockCode;
    Obj armborst;
    engine::Ref<engine::Transform> newArrow;
    Obj shootArrowRay;
    Obj weaponKey;
    Obj screwdriver;
    Obj planka;
    Obj battery;
    Obj playhouseKey;
    Obj carKey;
    Obj melon;
    Obj teddy;
    Obj kugg1;
    Obj kugg2;
    Obj message;
    Obj brunnsvev;
    Obj oldShotgun;
    Obj oldShotgunAnim;
    bool oldShotgunLoaded = false;  // the shotgun holds a shell, in hand or not
    Obj shootButton;
    Obj shootRay;
    Obj ammo;
    Obj gunDel1;
    Obj gunDel2;
    Obj gunDel3;
    Obj topplock;
    Obj topplockInPlace;
    Obj carbattery;
    Obj carbatteryInPlace;
    Obj gascan;
    Obj wrench;
    Obj sparkplug;
    Obj sparkPlugInPlace;
    Obj sparkPlugCable;
    Obj meat;
    engine::Ref<AtticSpider> spider;
    Obj meatOnPlate;
    Obj spiderTrigger;
    Obj specialkey;
    Obj specialkeyLock;
    Obj specialkeyDoor;
    Obj specialkeyInPlace;
    Obj book;
    Obj pepperspray;
    Obj remote;
    Obj birdSeed;
    Obj freezeTrap;
    Obj sprayButton;
    Obj sprayParticle;
    Obj useRemoteButton;
    Obj secretWall;
    Obj bookInPlace;
    engine::Ref<ScrewPlate> skruvPlatta;
    engine::Ref<OutdoorScrewPlate> skruvPlattaOutside;
    Obj hangLockKeyText;
    Obj padlockCodeText;
    Obj hammerText;
    Obj safeKeyText;
    Obj AvbitarTongText;
    Obj HusnyckelText;
    Obj CrossbowText;
    Obj TranquilizerDartText;
    Obj weaponKeyText;
    Obj screwdriverText;
    Obj plankText;
    Obj batteryText;
    Obj tavelbitText;
    Obj playhouseKeyText;
    Obj melonText;
    Obj teddyText;
    Obj cogwheelText;
    Obj winchhandleText;
    Obj PartOfShotgunText;
    Obj ShotgunText;
    Obj AmmoText;
    Obj carKeyText;
    Obj EnginePartText;
    Obj SparkPlugText;
    Obj GasolineCanText;
    Obj CarBatteryText;
    Obj WrenchText;
    Obj MeatText;
    Obj specialKeyText;
    Obj bookText;
    Obj peppersprayText;
    Obj RemoteControlText;
    Obj BirdSeedText;
    Obj freezeTrapText;
    Obj ShotgunLoadedText;
    Obj NeedShotgunText;
    Obj NeedhangLockKeyText;
    Obj NeedpadlockCodeText;
    Obj NeedhammerText;
    Obj NeedsafeKeyText;
    Obj NeedAvbitarTongText;
    Obj NeedHusnyckelText;
    Obj NeedCrossbowText;
    Obj NeedweaponKeyText;
    Obj NeedscrewdriverText;
    Obj NeedbatteryText;
    Obj NeedplayhouseKeyText;
    Obj cutThingsHereText;
    Obj NeedWinchhandleText;
    Obj NeedFindSwitchText;
    Obj missinTavelbitarText;
    Obj NeedCarBatteryText;
    Obj NeedSparkPlugText;
    Obj emptyPlateText;
    Obj emptyBowlText;
    Obj NeedEnginePartText;
    Obj NeedWrenchText;
    Obj NeedGasolineText;
    Obj NeedSpecialKeyText;
    Obj NeedRemoteControlText;
    Obj MaybePutSomethingHereText;
    Obj kamera;
    Obj kameraBroken;
    Obj kameraSeeTrigger;
    Obj galler;
    Obj gallerColliders;
    bool playerInPrison = false;  // the camera has shut the player in the cell
    engine::Ref<PrisonCellDoor> prisonDoor;
    Obj batteryOnPlace;
    Obj batterySpak;
    Obj tb1;
    Obj tb2;
    Obj tb3;
    Obj tb4;
    Obj playhouseDoor;
    Obj giljoCutArea;
    Obj melonInPlace;
    engine::Ref<GuillotineTrigger> giljotin;
    Obj somethingInsideMelonText;
    bool haveSeenMelonText = false;
    bool kugg1OK = false;
    bool kugg2OK = false;
    Obj playHouseLucka;
    Obj SomethingMissingHereText;
    Obj kugg1inPlace;
    Obj kugg2inPlace;
    Obj brunnsvevInPlace;
    engine::Ref<WellCrank> brunnsvevsHolder;
    Obj extremeLockOn;
    Obj extremeLockOff;
    engine::Ref<CagedCrow> crow;
    bool textTimerOnOff = false;
    float textTimer = 0;

    static constexpr float kRayLength = 5;
    static constexpr float kTextSeconds = 2;

    void start() override;
    // ---- the verbs others call
    void restartTextTimer() override {
        textTimerOnOff = true;
        textTimer = 0;
    }
    void takePlayer() override { playerTaken = true; }
    void update(float dt) override;

    // Ends the use guard; the pass calls it after every target.
    void audio() { playSound = false; }

    struct ItemRow;
    struct TargetRow;
    // The rows of the two tables, by tag; nullptr for a tag that is not in them.
    static const ItemRow* item(std::string_view tag);
    static const TargetRow* target(std::string_view tag);

    static void describe(engine::ClassInfo<InteractionRay>& c);

private:
    void pickUpItem(const ItemRow& row, engine::GameObject& hit);
    void useTarget(const TargetRow& row, engine::GameObject& hit);
    // The item-specific steps of a pick-up; false when the press is not acted on as a pick-up.
    bool pickUpSpecial(const ItemRow& row, engine::GameObject& hit);
    void useAction(const TargetRow& row, engine::GameObject& hit);
    // The families of targets: each does its rows' use and returns whether the row was its own.
    bool useOnFrontDoor(const TargetRow& row, engine::GameObject& hit);
    bool useOnHouseLock(const TargetRow& row, engine::GameObject& hit);
    bool useOnSetPiece(const TargetRow& row, engine::GameObject& hit);
    bool useOnWayOut(const TargetRow& row, engine::GameObject& hit);
    bool useOnCreature(const TargetRow& row, engine::GameObject& hit);
    void failedUse(const TargetRow& row);
    void useUp(bool InventoryController::*have, Obj InteractionRay::*held);
    void plank(engine::GameObject& hit);
    void placeBook(engine::GameObject& hit);
    void undoScrewOut(OutdoorScrewPlate& plate, int action);
    void showMessage(const Obj& text, bool restart);
    void textTimerPass(float dt);
    void oneShot(const SoundClip& clip);

    InventoryController* inventory() const;
    CheckExitDoor* exitDoor() const;
    CarState* car() const;
    DayRecord* day() const;
    ChaseRecord* hexla() const;

    uint32_t mask_ = 0;
    Source source_;  // the ray's own sound source, which plays its clips
};

}  // namespace game
