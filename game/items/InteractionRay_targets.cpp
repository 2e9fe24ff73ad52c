// The target tags of the interaction ray, in the order the pass tests them, and the use.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/common/day_verbs.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/escape/CarState.h"
#include "game/escape/WellCrank.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/GuillotineTrigger.h"
#include "game/house/OutdoorScrewPlate.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/ScrewPlate.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay_tables.h"

namespace game {

namespace {
using P = InteractionRay;
using I = InventoryController;
using T = InteractionRay::TargetRow;
using engine::GameObject;

void playClip(GameObject* o, const char* clip) { Clips(o).play(clip); }
void playClip(const P::Obj& o, const char* clip) { playClip(o.get(), clip); }
// The object's rigid body stops being kinematic: it falls.
void dynamic(GameObject* o) {
    if (!o) return;
    if (auto* body = o->getComponent<engine::RigidBody>()) body->setKinematic(false);
}
void oneShotOn(const P::Obj& o, const SoundClip& clip) { Source(o.get()).playOneShot(clip); }
}  // namespace

// The table lives in the ray's own function: its rows name the inventory's have flags, which
// are private to the items' folder.
const InteractionRay::TargetRow* InteractionRay::target(std::string_view tag) {
    // clang-format off
    static const T kTargets[] = {
        {"bluekabel", T::BlueCable, &I::haveAvbitare, &P::NeedAvbitarTongText, T::Kept},
        {"bluekabelcellar", T::BlueCableCellar, &I::haveAvbitare, &P::NeedAvbitarTongText, T::Kept},
        {"bluekabelvind", T::BlueCableAttic, &I::haveAvbitare, &P::NeedAvbitarTongText, T::Kept},
        {"planka", T::DoorPlank, &I::haveHammare, &P::NeedhammerText, T::Kept},
        {"plankavind", T::AtticPlank, &I::haveHammare, &P::NeedhammerText, T::Kept},
        {"exitdoor", T::ExitDoor, &I::haveexitKey, &P::NeedHusnyckelText, T::Kept},
        {"hanglock", T::HangLock, &I::havehanglockKey, &P::NeedhangLockKeyText, T::Kept},
        {"hanglockgarage", T::HangLockGarage, &I::havehanglockKey, &P::NeedhangLockKeyText, T::Kept},
        {"phpadlock", T::PlayhousePadlock, &I::haveplayhouseKey, &P::NeedplayhouseKeyText, T::Kept},
        {"dpadlock", T::CodePadlock, &I::havepadlockCode, &P::NeedpadlockCodeText, T::Kept},
        {"batteryholder", T::BatteryHolder, &I::havebattery, &P::NeedbatteryText, T::UsedUp},
        {"safedoor", T::Safe, &I::havesafeKey, &P::NeedsafeKeyText, T::Kept},
        {"vapenskopdoor", T::WeaponCabinet, &I::haveweaponKey, &P::NeedweaponKeyText, T::Kept},
        {"tavelbitar", T::PictureFrame, nullptr, &P::missinTavelbitarText, T::None},
        {"screw1", T::Screw1, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"screw2", T::Screw2, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"camera", T::Camera, &I::haveHammare, &P::NeedhammerText, T::Kept},
        {"giljocutarea", T::GuillotineSpot, &I::havemelon, &P::cutThingsHereText, T::UsedUp},
        {"stortkugg", T::Cogwheels, &I::havekugg1, &P::SomethingMissingHereText, T::UsedUp},
        {"brunn", T::Well, &I::havebrunnsvev, &P::NeedWinchhandleText, T::UsedUp},
        {"screwout1", T::ScrewOut1, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"screwout2", T::ScrewOut2, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"screwout3", T::ScrewOut3, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"screwout4", T::ScrewOut4, &I::havescrewdriver, &P::NeedscrewdriverText, T::Kept},
        {"topplocksskruv", T::HeadBolt, &I::havewrench, &P::NeedWrenchText, T::Kept},
        {"topplockPlace", T::HeadPlace, &I::havetopplock, &P::NeedEnginePartText, T::UsedUp},
        {"carbatteryPlace", T::CarBatteryPlace, &I::havecarbattery, &P::NeedCarBatteryText, T::UsedUp},
        {"fueltankPlace", T::FuelTank, &I::havegascan, &P::NeedGasolineText, T::Kept},
        {"sparkplugPlace", T::SparkPlugPlace, &I::havesparkplug, &P::NeedSparkPlugText, T::UsedUp},
        {"platevind", T::SpiderPlate, &I::havemeat, &P::emptyPlateText, T::UsedUp},
        {"vind2lock", T::AtticLock, &I::havespecialkey, &P::NeedSpecialKeyText, T::UsedUp},
        {"bookplace", T::BookPlace, &I::havebook, &P::MaybePutSomethingHereText, T::UsedUp},
        {"spak", T::Lever, nullptr, nullptr, T::None},
        {"lockmotor", T::LockMotor, nullptr, nullptr, T::None},
        {"remoteLock", T::RemoteLock, &I::haveremote, &P::NeedRemoteControlText, T::Kept},
        {"birdseedplate", T::BirdSeedBowl, &I::havebirdSeed, &P::emptyBowlText, T::Kept},
        {"sprint1", T::Spring1, nullptr, nullptr, T::None},
        {"prisondoorlocked", T::PrisonDoor, nullptr, nullptr, T::None},
        {"sprint2", T::Spring2, nullptr, nullptr, T::None},
    };
    // clang-format on
    for (const TargetRow& r : kTargets)
        if (tag == r.tag) return &r;
    return nullptr;
}

void InteractionRay::useTarget(const TargetRow& row, GameObject& hit) {
    InventoryController* inv = inventory();
    if (row.action == TargetRow::PictureFrame) {
        // Once every piece hangs there, the frame offers nothing more and leaves a press alone.
        if (DayRecord* d = day(); d && d->allPiecesHung()) {
            setActive(pickUpButton, false);
            setActive(mittenRing, false);
            return;
        }
        setActive(pickUpButton, true);
        setActive(mittenRing, true);
        if (pickUp) {
            pickUp = false;
            setActive(missinTavelbitarText, true);
            textTimerOnOff = true;
        }
        return;
    }
    if (row.action == TargetRow::PrisonDoor) {
        // The shut cell door swallows every press; the pick-up button keeps its state.
        setActive(mittenRing, false);
        pickUp = false;
        return;
    }

    // Over the fuel tank only the ring shows; the button stays as the last frame left it.
    if (row.action != TargetRow::FuelTank) setActive(pickUpButton, true);
    setActive(mittenRing, true);
    if (!pickUp) {
        audio();
        return;
    }
    bool have = !row.needs || (inv && inv->*row.needs);
    if (row.action == TargetRow::Cogwheels && inv) have = inv->havekugg1 || inv->havekugg2;
    if (row.action == TargetRow::RemoteLock && have) {
        // The remote acts through its own button: the press waits for something else.
        audio();
        return;
    }
    pickUp = false;
    if (have) {
        // The attic planks come loose on every press, guard or not.
        if (!playSound || row.action == TargetRow::AtticPlank) {
            playSound = true;
            useAction(row, hit);
        }
    } else {
        failedUse(row);
    }
    audio();
}

void InteractionRay::showMessage(const Obj& text, bool restart) {
    if (restart) {
        if (InventoryController* inv = inventory()) inv->NoText();
        textTimer = 0;
    }
    setActive(text, true);
    textTimerOnOff = true;
}

void InteractionRay::failedUse(const TargetRow& row) {
    showMessage(this->*row.message, true);
    switch (row.action) {
        case TargetRow::ExitDoor:
            oneShot(doorLocked);
            break;
        case TargetRow::BatteryHolder:
            playClip(batterySpak, "BattSpakNotOK");
            break;
        case TargetRow::Safe:
        case TargetRow::WeaponCabinet:
            oneShot(safeDoordoorLocked);
            break;
        default:
            break;
    }
}

// The item in hand is spent: its flag goes, and its model and the drop button with it.
void InteractionRay::useUp(bool InventoryController::*have, Obj InteractionRay::*held) {
    if (InventoryController* inv = inventory()) inv->*have = false;
    setActive(this->*held, false);
    setActive(dropObjectButton, false);
}

void InteractionRay::useAction(const TargetRow& row, GameObject& hit) {
    // Each family of targets takes its own rows; the picture frame and the prison door are
    // handled before the use.
    if (useOnFrontDoor(row, hit) || useOnHouseLock(row, hit) || useOnSetPiece(row, hit) || useOnWayOut(row, hit))
        return;
    useOnCreature(row, hit);
}

// The front door and its locks: the two cables, the plank, the padlocks, the battery lock, the
// lever and the door itself.
bool InteractionRay::useOnFrontDoor(const TargetRow& row, GameObject& hit) {
    CheckExitDoor* door = exitDoor();
    switch (row.action) {
        case TargetRow::BlueCable:
        case TargetRow::BlueCableCellar: {
            bool first = row.action == TargetRow::BlueCable;
            oneShot(klippKabel);
            if (GameObject* lamp = (first ? LampaDoor1 : LampaDoor2).get())
                if (auto* r = lamp->getComponent<engine::MeshRenderer>()) r->setColor({0, 1, 0, 1});
            if (door) {
                (first ? door->lampa1ok : door->lampa2ok) = true;
                door->counter += 1;
            }
            world().destroy(&hit);
            setActive(first ? avklipptKabel : avklipptKabelCellar, true);
            break;
        }
        case TargetRow::DoorPlank:
            plank(hit);
            break;
        case TargetRow::ExitDoor:
            if (door) startRoutine(door->openExitdoor());
            break;
        case TargetRow::HangLock:
            dynamic(&hit);
            dynamic(Bom.get());
            if (door) {
                door->hangLockBort = true;
                door->counter += 1;
            }
            oneShot(klippKabel);
            hit.setTag("Untagged");
            break;
        case TargetRow::CodePadlock:
            dynamic(&hit);
            playClip(DdoorLock, "DlockAnim");
            if (door) door->DpadlockBort = true;
            oneShot(klippKabel);
            hit.setTag("Untagged");
            break;
        case TargetRow::BatteryHolder:
            playClip(&hit, "BatteryLockOpen");
            if (door) door->batteryLockOk = true;
            playClip(batterySpak, "BattSpakOK");
            useUp(&InventoryController::havebattery, &InteractionRay::battery);
            setActive(batteryOnPlace, true);
            oneShot(placeBattery);
            hit.setTag("Untagged");
            break;
        case TargetRow::Lever:
            playClip(&hit, "Spak");
            hit.setTag("Untagged");
            if (door) door->extremeLockOk = true;
            setActive(extremeLockOn, false);
            setActive(extremeLockOff, true);
            oneShot(drarIspak);
            break;
        default:
            return false;
    }
    return true;
}

// The house's other locks and doors: the attic's fan cable and plank, the garage port's padlock,
// the playhouse, the safe, the weapon cabinet, the attic lock and the remote's lock.
bool InteractionRay::useOnHouseLock(const TargetRow& row, GameObject& hit) {
    switch (row.action) {
        case TargetRow::BlueCableAttic:
            oneShot(klippKabel);
            Clips(fan.get()).stop("FanSpinn");
            setActive(fanCollider, false);
            if (GameObject* cable = KabelVind.get()) world().destroy(cable);
            setActive(avklipptKabelVind, true);
            break;
        case TargetRow::AtticPlank:
            dynamic(&hit);
            oneShot(taBortPlanka);
            hit.setTag("plankawalk");
            break;
        case TargetRow::HangLockGarage:
            dynamic(&hit);
            if (auto* ray = doorRayHolder.get()) ray->garageportLock = true;
            oneShot(klippKabel);
            hit.setTag("Untagged");
            break;
        case TargetRow::PlayhousePadlock:
            dynamic(&hit);
            if (GameObject* d = playhouseDoor.get()) d->setTag("innerdoorClosed");
            oneShot(klippKabel);
            hit.setTag("Untagged");
            break;
        case TargetRow::Safe:
            playClip(&hit, "safeDoorOpen");
            hit.setTag("Untagged");
            oneShot(safeDoorOpen);
            break;
        case TargetRow::WeaponCabinet:
            playClip(&hit, "VapenDoorOpen");
            hit.setTag("Untagged");
            oneShot(vapenDoorOpen);
            break;
        case TargetRow::AtticLock:
            playClip(specialkeyLock, "vind2LockOpen");
            playClip(specialkeyDoor, "vind2DoorOpen");
            oneShotOn(specialkeyLock, vind2Lockopen);
            oneShotOn(specialkeyDoor, vind2Dooropen);
            setActive(specialkeyInPlace, true);
            useUp(&InventoryController::havespecialkey, &InteractionRay::specialkey);
            hit.setTag("Untagged");
            break;
        case TargetRow::LockMotor:
            showMessage(NeedFindSwitchText, true);
            break;
        case TargetRow::RemoteLock:
            break;
        default:
            return false;
    }
    return true;
}

// The set pieces: the screw plates, the camera, the guillotine, the cogwheels, the book and the
// prison door's springs.
bool InteractionRay::useOnSetPiece(const TargetRow& row, GameObject& hit) {
    InventoryController* inv = inventory();
    switch (row.action) {
        case TargetRow::Screw1:
        case TargetRow::Screw2: {
            bool one = row.action == TargetRow::Screw1;
            playClip(&hit, one ? "Screw1Open" : "Screw2Open");
            hit.setTag("Untagged");
            if (ScrewPlate* plate = skruvPlatta.get()) {
                (one ? plate->skruv1 : plate->skruv2) = true;
                startRoutine(one ? plate->Screw1Bort() : plate->Screw2Bort());
            }
            break;
        }
        case TargetRow::Camera:
            setActive(kamera, false);
            setActive(kameraBroken, true);
            // A camera broken after it has shut the player in leaves the cell as it is.
            if (!playerInPrison) {
                setActive(kameraSeeTrigger, false);
                if (engine::Collider* c = firstCollider(galler.get())) c->setEnabled(true);
                setActive(gallerColliders, false);
            }
            hit.setTag("Untagged");
            oneShot(hitCam);
            break;
        case TargetRow::GuillotineSpot:
            setActive(giljoCutArea, false);
            setActive(melonInPlace, true);
            if (auto* g = giljotin.get()) g->meloninPlace = true;
            oneShot(placeMelon);
            useUp(&InventoryController::havemelon, &InteractionRay::melon);
            pickUp = false;
            dropObject = false;
            setActive(mittenRing, false);
            break;
        case TargetRow::Cogwheels: {
            bool one = inv && inv->havekugg1;
            setActive(one ? kugg1inPlace : kugg2inPlace, true);
            (one ? kugg1OK : kugg2OK) = true;
            oneShot(placebrunnsvev);
            if (one)
                useUp(&InventoryController::havekugg1, &InteractionRay::kugg1);
            else
                useUp(&InventoryController::havekugg2, &InteractionRay::kugg2);
            pickUp = false;
            dropObject = false;
            setActive(mittenRing, false);
            // The second cogwheel in place opens the hatch, whichever came first.
            if (one ? kugg2OK : kugg1OK) {
                playClip(playHouseLucka, "openToyLock");
                hit.setTag("Untagged");
            }
            break;
        }
        case TargetRow::ScrewOut1:
        case TargetRow::ScrewOut2:
        case TargetRow::ScrewOut3:
        case TargetRow::ScrewOut4:
            playClip(&hit, "ELscrew");
            hit.setTag("Untagged");
            if (OutdoorScrewPlate* plate = skruvPlattaOutside.get()) undoScrewOut(*plate, row.action);
            break;
        case TargetRow::BookPlace:
            placeBook(hit);
            break;
        case TargetRow::Spring1:
        case TargetRow::Spring2: {
            bool one = row.action == TargetRow::Spring1;
            playClip(&hit, "sprintAnim");
            hit.setTag("Untagged");
            if (auto* d = prisonDoor.get()) (one ? d->sprint1Bort : d->sprint2Bort) = true;
            break;
        }
        default:
            return false;
    }
    return true;
}

// The ways out: the well's crank and the car's parts.
bool InteractionRay::useOnWayOut(const TargetRow& row, GameObject& hit) {
    CarState* theCar = car();
    switch (row.action) {
        case TargetRow::Well:
            setActive(brunnsvevInPlace, true);
            setActive(pickUpButton, false);
            if (auto* crank = brunnsvevsHolder.get()) crank->vevInPlace = true;
            if (engine::Collider* c = firstCollider(&hit)) c->setEnabled(false);
            oneShot(placebrunnsvev);
            useUp(&InventoryController::havebrunnsvev, &InteractionRay::brunnsvev);
            pickUp = false;
            dropObject = false;
            setActive(mittenRing, false);
            break;
        case TargetRow::HeadBolt:
            if (theCar) theCar->topplocksskruvar += 1;
            world().destroy(&hit);
            oneShot(skruva);
            break;
        case TargetRow::HeadPlace:
            if (theCar) theCar->topplockOK = true;
            setActive(topplockInPlace, true);
            useUp(&InventoryController::havetopplock, &InteractionRay::topplock);
            world().destroy(&hit);
            oneShot(drarIspak);
            break;
        case TargetRow::CarBatteryPlace:
            if (theCar) theCar->batteryOK = true;
            setActive(carbatteryInPlace, true);
            useUp(&InventoryController::havecarbattery, &InteractionRay::carbattery);
            world().destroy(&hit);
            oneShot(drarIspak);
            break;
        case TargetRow::FuelTank:
            break;  // the filling is the car's own
        case TargetRow::SparkPlugPlace:
            // The spot keeps its tag: a second press there without a plug shows the text again.
            if (theCar) theCar->sparkplugOK = true;
            setActive(sparkPlugInPlace, true);
            setActive(sparkPlugCable, false);
            useUp(&InventoryController::havesparkplug, &InteractionRay::sparkplug);
            oneShot(drarIspak);
            break;
        default:
            return false;
    }
    return true;
}

// The creatures' food: the spider's plate and the crow's bowl.
bool InteractionRay::useOnCreature(const TargetRow& row, GameObject& hit) {
    switch (row.action) {
        case TargetRow::SpiderPlate:
            // The meat goes on the plate whether or not the spider is about to come for it.
            if (auto* s = spider.get(); s && s->gameObject().activeSelf()) s->foodTime = true;
            oneShot(meatPlate);
            setActive(meatOnPlate, true);
            setActive(spiderTrigger, false);
            useUp(&InventoryController::havemeat, &InteractionRay::meat);
            world().destroy(&hit);
            break;
        case TargetRow::BirdSeedBowl:
            // The seed stays in hand; the bowl takes it once.
            hit.setTag("Untagged");
            if (auto* c = crow.get()) c->CrowStartEat = true;
            oneShot(fillSeed);
            break;
        default:
            return false;
    }
    return true;
}

// One of the outside plate's four screws: its flag, and its routine hosted here.
void InteractionRay::undoScrewOut(OutdoorScrewPlate& plate, int action) {
    switch (action) {
        case TargetRow::ScrewOut1:
            plate.skruv1 = true;
            startRoutine(plate.Screw1Bort());
            break;
        case TargetRow::ScrewOut2:
            plate.skruv2 = true;
            startRoutine(plate.Screw2Bort());
            break;
        case TargetRow::ScrewOut3:
            plate.skruv3 = true;
            startRoutine(plate.Screw3Bort());
            break;
        case TargetRow::ScrewOut4:
            plate.skruv4 = true;
            startRoutine(plate.Screw4Bort());
            break;
        default:
            break;
    }
}

// The two planks across the front door. The first knock swings a plank loose on its nail; it
// no longer counts as on the door, so that the second flag means the other plank, which the
// next knock frees of its nail and sends to the floor.
void InteractionRay::plank(GameObject& hit) {
    CheckExitDoor* door = exitDoor();
    if (door && !door->planka1Bort) {
        dynamic(&hit);
        oneShot(taBortPlanka);
        door->planka1Bort = true;
        hit.setTag("Untagged");
        return;
    }
    if (auto* hinge = hit.getComponent<engine::HingeJoint>()) world().destroy(hinge);
    dynamic(&hit);
    oneShot(taBortPlanka);
    if (door) {
        door->planka2Bort = true;
        door->counter += 1;
    }
    hit.setTag("Untagged");
}

// The book in its place moves the wall. Hexla is sent back to where her day starts, unless she
// lies knocked out or blinded: moving her then would end her knock-out before she can get up.
void InteractionRay::placeBook(GameObject& hit) {
    playClip(secretWall, "fakeWallMove");
    setActive(bookInPlace, true);
    useUp(&InventoryController::havebook, &InteractionRay::book);
    hit.setTag("Untagged");
    if (ChaseRecord* ai = hexla(); ai && !ai->knockedOut() && !ai->blinded()) ai->putBackAt(HexlaStartPos.get());
    if (DayRecord* d = day()) d->ghostAppeared();
}

}  // namespace game
