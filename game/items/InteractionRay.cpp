#include "game/items/InteractionRay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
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
#include "game/sounds/SoundEffects.h"

namespace game {

InventoryController* InteractionRay::inventory() const { return on<InventoryController>(gameController); }
CheckExitDoor* InteractionRay::exitDoor() const { return on<CheckExitDoor>(gameController); }
CarState* InteractionRay::car() const { return on<CarState>(gameController); }
DayRecord* InteractionRay::day() const { return on<DayRecord>(gameController); }
ChaseRecord* InteractionRay::hexla() const { return on<ChaseRecord>(Hexla); }

void InteractionRay::start() {
    layerMask = ~layerMask;
    mask_ = static_cast<uint32_t>(layerMask);
    source_.bind(&gameObject());
}

void InteractionRay::oneShot(const SoundClip& clip) { source_.playOneShot(clip); }

void InteractionRay::update(float dt) {
    if (playerTaken) {
        setActive(pickUpButton, false);
    } else if (engine::GameObject* origin = SeeRay.get()) {
        InventoryController* inv = inventory();
        Hit hit;
        engine::Transform& t = origin->transform();
        if (!raycast(world(), t.position(), t.forward(), kRayLength, hit, mask_)) {
            setActive(pickUpButton, false);
            setActive(mittenRing, false);
            if (inv) inv->NoObjectText();
        } else if (const ItemRow* i = item(hit.object->tag())) {
            pickUpItem(*i, *hit.object);
        } else if (const TargetRow* u = target(hit.object->tag())) {
            useTarget(*u, *hit.object);
        } else if (hit.object->compareTag("Untagged") || hit.object->compareTag("loda2Open") ||
                   hit.object->compareTag("loda1Open")) {
            setActive(pickUpButton, false);
            setActive(mittenRing, false);
            if (inv) inv->NoObjectText();
        } else if (hit.object->compareTag("smalldoorLocked")) {
            // The remote's lock: the ring keeps whatever state the last frame left it in.
            setActive(pickUpButton, false);
            setActive(RemoteControlText, false);
        } else if (inv) {
            inv->NoObjectText();
        }
    }
    textTimerPass(dt);
}

// A message shown by a use goes 2 s later, with every other message text.
void InteractionRay::textTimerPass(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        if (InventoryController* inv = inventory()) inv->NoText();
    }
}

void InteractionRay::describe(engine::ClassInfo<InteractionRay>& c) {
    FIELD(c, gameController);
    FIELD(c, Hexla);
    FIELD(c, HexlaStartPos);
    FIELD(c, SeeRay);
    FIELD(c, layerMask);
    FIELD(c, playerTaken);
    FIELD(c, pickUp);
    FIELD(c, dropObject);
    FIELD(c, pickUpButton);
    FIELD(c, dropPoint);
    FIELD(c, dropObjectButton);
    FIELD(c, soundHolder);
    FIELD(c, mittenRing);
    FIELD(c, avklipptKabelCellar);
    FIELD(c, avklipptKabelVind);
    FIELD(c, KabelVind);
    FIELD(c, avklipptKabel);
    FIELD(c, fan);
    FIELD(c, fanCollider);
    FIELD(c, playSound);
    FIELD(c, klippKabel);
    FIELD(c, taBortPlanka);
    FIELD(c, doorLocked);
    FIELD(c, safeDoordoorLocked);
    FIELD(c, safeDoorOpen);
    FIELD(c, vapenDoorOpen);
    FIELD(c, hitCam);
    FIELD(c, plockaUppObject);
    FIELD(c, plockaUppNyckel);
    FIELD(c, plockaUppCrossbow);
    FIELD(c, placeBattery);
    FIELD(c, pickUpTeddy);
    FIELD(c, placebrunnsvev);
    FIELD(c, placeMelon);
    FIELD(c, drarIspak);
    FIELD(c, meatPlate);
    FIELD(c, vind2Dooropen);
    FIELD(c, vind2Lockopen);
    FIELD(c, pickUpGascan);
    FIELD(c, skruva);
    FIELD(c, fillSeed);
    FIELD(c, LampaDoor1);
    FIELD(c, LampaDoor2);
    FIELD(c, doorRayHolder);
    FIELD(c, Bom);
    FIELD(c, DdoorLock);
    FIELD(c, arrowButton);
    FIELD(c, arrowArmborst);
    FIELD(c, Armborstladdad);
    FIELD(c, ArmborstOladdad);
    FIELD(c, avbitare);
    FIELD(c, hammare);
    FIELD(c, vas);
    FIELD(c, vas2);
    FIELD(c, safeKey);
    FIELD(c, exitKey);
    FIELD(c, hanglockKey);
    FIELD(c, padlockCode);
    FIELD(c, armborst);
    FIELD(c, newArrow);
    FIELD(c, shootArrowRay);
    FIELD(c, weaponKey);
    FIELD(c, screwdriver);
    FIELD(c, planka);
    FIELD(c, battery);
    FIELD(c, playhouseKey);
    FIELD(c, carKey);
    FIELD(c, melon);
    FIELD(c, teddy);
    FIELD(c, kugg1);
    FIELD(c, kugg2);
    FIELD(c, message);
    FIELD(c, brunnsvev);
    FIELD(c, oldShotgun);
    FIELD(c, oldShotgunAnim);
    FIELD(c, oldShotgunLoaded);
    FIELD(c, shootButton);
    FIELD(c, shootRay);
    FIELD(c, ammo);
    FIELD(c, gunDel1);
    FIELD(c, gunDel2);
    FIELD(c, gunDel3);
    FIELD(c, topplock);
    FIELD(c, topplockInPlace);
    FIELD(c, carbattery);
    FIELD(c, carbatteryInPlace);
    FIELD(c, gascan);
    FIELD(c, wrench);
    FIELD(c, sparkplug);
    FIELD(c, sparkPlugInPlace);
    FIELD(c, sparkPlugCable);
    FIELD(c, meat);
    FIELD(c, spider);
    FIELD(c, meatOnPlate);
    FIELD(c, spiderTrigger);
    FIELD(c, specialkey);
    FIELD(c, specialkeyLock);
    FIELD(c, specialkeyDoor);
    FIELD(c, specialkeyInPlace);
    FIELD(c, book);
    FIELD(c, pepperspray);
    FIELD(c, remote);
    FIELD(c, birdSeed);
    FIELD(c, freezeTrap);
    FIELD(c, sprayButton);
    FIELD(c, sprayParticle);
    FIELD(c, useRemoteButton);
    FIELD(c, secretWall);
    FIELD(c, bookInPlace);
    FIELD(c, skruvPlatta);
    FIELD(c, skruvPlattaOutside);
    FIELD(c, hangLockKeyText);
    FIELD(c, padlockCodeText);
    FIELD(c, hammerText);
    FIELD(c, safeKeyText);
    FIELD(c, AvbitarTongText);
    FIELD(c, HusnyckelText);
    FIELD(c, CrossbowText);
    FIELD(c, TranquilizerDartText);
    FIELD(c, weaponKeyText);
    FIELD(c, screwdriverText);
    FIELD(c, plankText);
    FIELD(c, batteryText);
    FIELD(c, tavelbitText);
    FIELD(c, playhouseKeyText);
    FIELD(c, melonText);
    FIELD(c, teddyText);
    FIELD(c, cogwheelText);
    FIELD(c, winchhandleText);
    FIELD(c, PartOfShotgunText);
    FIELD(c, ShotgunText);
    FIELD(c, AmmoText);
    FIELD(c, carKeyText);
    FIELD(c, EnginePartText);
    FIELD(c, SparkPlugText);
    FIELD(c, GasolineCanText);
    FIELD(c, CarBatteryText);
    FIELD(c, WrenchText);
    FIELD(c, MeatText);
    FIELD(c, specialKeyText);
    FIELD(c, bookText);
    FIELD(c, peppersprayText);
    FIELD(c, RemoteControlText);
    FIELD(c, BirdSeedText);
    FIELD(c, freezeTrapText);
    FIELD(c, ShotgunLoadedText);
    FIELD(c, NeedShotgunText);
    FIELD(c, NeedhangLockKeyText);
    FIELD(c, NeedpadlockCodeText);
    FIELD(c, NeedhammerText);
    FIELD(c, NeedsafeKeyText);
    FIELD(c, NeedAvbitarTongText);
    FIELD(c, NeedHusnyckelText);
    FIELD(c, NeedCrossbowText);
    FIELD(c, NeedweaponKeyText);
    FIELD(c, NeedscrewdriverText);
    FIELD(c, NeedbatteryText);
    FIELD(c, NeedplayhouseKeyText);
    FIELD(c, cutThingsHereText);
    FIELD(c, NeedWinchhandleText);
    FIELD(c, NeedFindSwitchText);
    FIELD(c, missinTavelbitarText);
    FIELD(c, NeedCarBatteryText);
    FIELD(c, NeedSparkPlugText);
    FIELD(c, emptyPlateText);
    FIELD(c, emptyBowlText);
    FIELD(c, NeedEnginePartText);
    FIELD(c, NeedWrenchText);
    FIELD(c, NeedGasolineText);
    FIELD(c, NeedSpecialKeyText);
    FIELD(c, NeedRemoteControlText);
    FIELD(c, MaybePutSomethingHereText);
    FIELD(c, kamera);
    FIELD(c, kameraBroken);
    FIELD(c, kameraSeeTrigger);
    FIELD(c, galler);
    FIELD(c, gallerColliders);
    FIELD(c, playerInPrison);
    FIELD(c, prisonDoor);
    FIELD(c, batteryOnPlace);
    FIELD(c, batterySpak);
    FIELD(c, tb1);
    FIELD(c, tb2);
    FIELD(c, tb3);
    FIELD(c, tb4);
    FIELD(c, playhouseDoor);
    FIELD(c, giljoCutArea);
    FIELD(c, melonInPlace);
    FIELD(c, giljotin);
    FIELD(c, somethingInsideMelonText);
    FIELD(c, haveSeenMelonText);
    FIELD(c, kugg1OK);
    FIELD(c, kugg2OK);
    FIELD(c, playHouseLucka);
    FIELD(c, SomethingMissingHereText);
    FIELD(c, kugg1inPlace);
    FIELD(c, kugg2inPlace);
    FIELD(c, brunnsvevInPlace);
    FIELD(c, brunnsvevsHolder);
    FIELD(c, extremeLockOn);
    FIELD(c, extremeLockOff);
    FIELD(c, crow);
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    METHOD(c, audio);
}

}  // namespace game
