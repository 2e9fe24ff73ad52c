/*
 * Casts a ray from SeeRay on each update while the player is not taken, and turns the tag of
 * whatever it hits into an action or a change of the on-screen prompts. item() and target() look
 * the tag up first, and a row from them goes to pickUpItem() or useTarget(); tags that neither
 * knows fall through to the branches that only adjust prompts. Each update ends with the message
 * timer, which counts only while textTimerOnOff is set. start() has to run before the first
 * update, because it builds the mask the ray is cast with.
 */
#include "game/items/PickUp.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIHexla.h"
#include "game/enemies/spiderControll.h"
#include "game/flow/checkTheCar.h"
#include "game/flow/playerVevar.h"
#include "game/flow/startNewDay.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/giljotinTrigger.h"
#include "game/house/openDoors.h"
#include "game/house/prisonDoorOpenClose.h"
#include "game/house/skruvplatta.h"
#include "game/house/soundEffects.h"
#include "game/items/PickUp_tables.h"

namespace game {

namespace {
// Does nothing for an empty reference, so callers can switch objects on and off without testing
// each reference first.
void setActive(const PickUp::Obj& o, bool on) {
    if (auto* g = o.get()) g->setActive(on);
}
// Finds the component of type C on the referenced object. Null means either that the reference is
// empty or that the object has no such component; callers cannot tell the two apart.
template <class C>
C* on(const PickUp::Obj& o) {
    engine::GameObject* g = o.get();
    return g ? g->getComponent<C>() : nullptr;
}
}  // namespace

// These five accessors look the component up again on each call and keep no pointer, so the result
// has to be tested for null at each use. The four that read gameController expect that one object
// to carry all four components; hexla() reads the Hexla reference instead.
InventoryController* PickUp::inventory() const { return on<InventoryController>(gameController); }
CheckExitDoor* PickUp::exitDoor() const { return on<CheckExitDoor>(gameController); }
checkTheCar* PickUp::car() const { return on<checkTheCar>(gameController); }
startNewDay* PickUp::day() const { return on<startNewDay>(gameController); }
EnemyAIHexla* PickUp::hexla() const { return on<EnemyAIHexla>(Hexla); }

// Flips layerMask in place, so the bits set beforehand are the ones missing from the ray's mask.
// With layerMask 4 (bit 2 set) the result is 0xFFFFFFFB: bit 2 clear and the other 31 bits set. A
// second run would flip it back to 4 and invert the selection.
void PickUp::start() {
    layerMask = ~layerMask;
    // Has to follow the flip, or the ray would use the uninverted bits. A later change to
    // layerMask alone does not reach mask_, which is what update() passes to the raycast.
    mask_ = static_cast<uint32_t>(layerMask);
}

// Plays through the AudioSource on this component's own object, not through soundHolder. An empty
// clip or a missing source makes the call silent instead of failing, so a sound may be left
// unassigned.
void PickUp::oneShot(const SoundClip& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

// Takes at most one branch per frame. With playerTaken false and SeeRay empty none of them runs,
// and the prompts stay as they were.
void PickUp::update(float dt) {
    // No ray is cast while the player is taken, so nothing can be picked up or used from here. The
    // button is hidden again on each such frame, which also covers one that other code switches on
    // meanwhile; the ring is left alone.
    if (playerTaken) {
        setActive(pickUpButton, false);
    } else if (engine::GameObject* origin = SeeRay.get()) {
        // May be null. The branches below test it before calling, so the button and the ring are
        // still handled when no inventory is found.
        InventoryController* inv = inventory();
        auto* physics = world().system<engine::PhysicsWorld>();
        engine::RaycastHit hit;
        engine::Transform& t = origin->transform();
        // The order of the tests matters: the null test guards the call, and hit is read further
        // down only after raycast() has returned true. A missing physics system is therefore
        // handled just like looking at nothing. The ray runs from SeeRay's position along its
        // forward direction, for at most kRayLength.
        if (!physics || !physics->raycast(t.position(), t.forward(), hit, kRayLength, mask_)) {
            setActive(pickUpButton, false);
            setActive(mittenRing, false);
            if (inv) inv->NoObjectText();
        } else if (const ItemRow* i = item(hit.object->tag())) {
            // item() is asked before target(), so a tag that both of them know counts as an item
            // and never reaches useTarget(). The row tells what kind of thing was hit, and the
            // object passed with it is the instance in the scene.
            pickUpItem(*i, *hit.object);
        } else if (const TargetRow* u = target(hit.object->tag())) {
            // Runs on each frame that the ray rests on a target, not once per press. This method
            // never looks at pickUp, so any test for the button press has to happen inside
            // useTarget(), and likewise inside pickUpItem().
            useTarget(*u, *hit.object);
        } else if (hit.object->compareTag("Untagged") || hit.object->compareTag("loda2Open") ||
                   hit.object->compareTag("loda1Open")) {
            // These three tags give the same result as a miss, so looking away from an item to
            // plain scenery takes the button and the ring away. They are compared only after both
            // lookups have failed; a row for one of them would take precedence over this branch.
            setActive(pickUpButton, false);
            setActive(mittenRing, false);
            if (inv) inv->NoObjectText();
        } else if (hit.object->compareTag("smalldoorLocked")) {
            // The remote's lock: the ring keeps whatever state the last frame left it in.
            setActive(pickUpButton, false);
            setActive(RemoteControlText, false);
        } else if (inv) {
            // Reached by any tag not handled above. The button and the ring keep their last state
            // here, so a new tag that should hide them belongs in the branch with "Untagged".
            inv->NoObjectText();
        }
    }
    // Stands outside the branches, so a message shown just before the player is taken still times
    // out. One started during the branches above already counts this frame's dt.
    textTimerPass(dt);
}

// A message shown by a use goes 2 s later, with every other message text.
void PickUp::textTimerPass(float dt) {
    // Frames without a pending message add nothing to textTimer, so the next message starts
    // counting from zero.
    if (!textTimerOnOff) return;
    textTimer += dt;
    // The comparison is strict. With steps of 0.5 s and the limit of 2 s, the fourth step brings
    // the sum to 2.0 and the message stays; the fifth makes 2.5 and ends it. The extra 0.5 s is
    // dropped by the reset, not carried over.
    if (textTimer > kTextSeconds) {
        // Both fields are reset before the inventory is looked up. Without an inventory the timer
        // still stops, and NoText() is not tried again on later frames.
        textTimerOnOff = false;
        textTimer = 0;
        if (InventoryController* inv = inventory()) inv->NoText();
    }
}

// Registers the members under string names typed beside the member pointers. The compiler does not
// compare the two, so a renamed member keeps its old registered name until the string is changed
// as well.
void PickUp::describe(engine::ClassInfo<PickUp>& c) {
    using P = PickUp;
    // One chained expression that ends at method(), so a new field goes in before that call.
    // layerMask is listed but mask_ is not, since start() derives mask_ from it.
    c.field("gameController", &P::gameController)
        .field("Hexla", &P::Hexla)
        .field("HexlaStartPos", &P::HexlaStartPos)
        .field("SeeRay", &P::SeeRay)
        .field("layerMask", &P::layerMask)
        .field("playerTaken", &P::playerTaken)
        .field("pickUp", &P::pickUp)
        .field("dropObject", &P::dropObject)
        .field("pickUpButton", &P::pickUpButton)
        .field("dropPoint", &P::dropPoint)
        .field("dropObjectButton", &P::dropObjectButton)
        .field("soundHolder", &P::soundHolder)
        .field("mittenRing", &P::mittenRing)
        .field("avklipptKabelCellar", &P::avklipptKabelCellar)
        .field("avklipptKabelVind", &P::avklipptKabelVind)
        .field("KabelVind", &P::KabelVind)
        .field("avklipptKabel", &P::avklipptKabel)
        .field("fan", &P::fan)
        .field("fanCollider", &P::fanCollider)
        .field("playSound", &P::playSound)
        .field("klippKabel", &P::klippKabel)
        .field("taBortPlanka", &P::taBortPlanka)
        .field("doorLocked", &P::doorLocked)
        .field("safeDoordoorLocked", &P::safeDoordoorLocked)
        .field("safeDoorOpen", &P::safeDoorOpen)
        .field("vapenDoorOpen", &P::vapenDoorOpen)
        .field("hitCam", &P::hitCam)
        .field("plockaUppObject", &P::plockaUppObject)
        .field("plockaUppNyckel", &P::plockaUppNyckel)
        .field("plockaUppCrossbow", &P::plockaUppCrossbow)
        .field("placeBattery", &P::placeBattery)
        .field("pickUpTeddy", &P::pickUpTeddy)
        .field("placebrunnsvev", &P::placebrunnsvev)
        .field("placeMelon", &P::placeMelon)
        .field("drarIspak", &P::drarIspak)
        .field("meatPlate", &P::meatPlate)
        .field("vind2Dooropen", &P::vind2Dooropen)
        .field("vind2Lockopen", &P::vind2Lockopen)
        .field("pickUpGascan", &P::pickUpGascan)
        .field("skruva", &P::skruva)
        .field("fillSeed", &P::fillSeed)
        .field("LampaDoor1", &P::LampaDoor1)
        .field("LampaDoor2", &P::LampaDoor2)
        .field("doorRayHolder", &P::doorRayHolder)
        .field("Bom", &P::Bom)
        .field("DdoorLock", &P::DdoorLock)
        .field("arrowButton", &P::arrowButton)
        .field("arrowArmborst", &P::arrowArmborst)
        .field("Armborstladdad", &P::Armborstladdad)
        .field("ArmborstOladdad", &P::ArmborstOladdad)
        .field("avbitare", &P::avbitare)
        .field("hammare", &P::hammare)
        .field("vas", &P::vas)
        .field("vas2", &P::vas2)
        .field("safeKey", &P::safeKey)
        .field("exitKey", &P::exitKey)
        .field("hanglockKey", &P::hanglockKey)
        .field("padlockCode", &P::padlockCode)
        .field("armborst", &P::armborst)
        .field("newArrow", &P::newArrow)
        .field("shootArrowRay", &P::shootArrowRay)
        .field("weaponKey", &P::weaponKey)
        .field("screwdriver", &P::screwdriver)
        .field("planka", &P::planka)
        .field("battery", &P::battery)
        .field("playhouseKey", &P::playhouseKey)
        .field("carKey", &P::carKey)
        .field("melon", &P::melon)
        .field("teddy", &P::teddy)
        .field("kugg1", &P::kugg1)
        .field("kugg2", &P::kugg2)
        .field("message", &P::message)
        .field("brunnsvev", &P::brunnsvev)
        .field("oldShotgun", &P::oldShotgun)
        .field("oldShotgunAnim", &P::oldShotgunAnim)
        .field("oldShotgunLoaded", &P::oldShotgunLoaded)
        .field("shootButton", &P::shootButton)
        .field("shootRay", &P::shootRay)
        .field("ammo", &P::ammo)
        .field("gunDel1", &P::gunDel1)
        .field("gunDel2", &P::gunDel2)
        .field("gunDel3", &P::gunDel3)
        .field("topplock", &P::topplock)
        .field("topplockInPlace", &P::topplockInPlace)
        .field("carbattery", &P::carbattery)
        .field("carbatteryInPlace", &P::carbatteryInPlace)
        .field("gascan", &P::gascan)
        .field("wrench", &P::wrench)
        .field("sparkplug", &P::sparkplug)
        .field("sparkPlugInPlace", &P::sparkPlugInPlace)
        .field("sparkPlugCable", &P::sparkPlugCable)
        .field("meat", &P::meat)
        .field("spider", &P::spider)
        .field("meatOnPlate", &P::meatOnPlate)
        .field("spiderTrigger", &P::spiderTrigger)
        .field("specialkey", &P::specialkey)
        .field("specialkeyLock", &P::specialkeyLock)
        .field("specialkeyDoor", &P::specialkeyDoor)
        .field("specialkeyInPlace", &P::specialkeyInPlace)
        .field("book", &P::book)
        .field("pepperspray", &P::pepperspray)
        .field("remote", &P::remote)
        .field("birdSeed", &P::birdSeed)
        .field("freezeTrap", &P::freezeTrap)
        .field("sprayButton", &P::sprayButton)
        .field("sprayParticle", &P::sprayParticle)
        .field("useRemoteButton", &P::useRemoteButton)
        .field("secretWall", &P::secretWall)
        .field("bookInPlace", &P::bookInPlace)
        .field("skruvPlatta", &P::skruvPlatta)
        .field("skruvPlattaOutside", &P::skruvPlattaOutside)
        .field("hangLockKeyText", &P::hangLockKeyText)
        .field("padlockCodeText", &P::padlockCodeText)
        .field("hammerText", &P::hammerText)
        .field("safeKeyText", &P::safeKeyText)
        .field("AvbitarTongText", &P::AvbitarTongText)
        .field("HusnyckelText", &P::HusnyckelText)
        .field("CrossbowText", &P::CrossbowText)
        .field("TranquilizerDartText", &P::TranquilizerDartText)
        .field("weaponKeyText", &P::weaponKeyText)
        .field("screwdriverText", &P::screwdriverText)
        .field("plankText", &P::plankText)
        .field("batteryText", &P::batteryText)
        .field("tavelbitText", &P::tavelbitText)
        .field("playhouseKeyText", &P::playhouseKeyText)
        .field("melonText", &P::melonText)
        .field("teddyText", &P::teddyText)
        .field("cogwheelText", &P::cogwheelText)
        .field("winchhandleText", &P::winchhandleText)
        .field("PartOfShotgunText", &P::PartOfShotgunText)
        .field("ShotgunText", &P::ShotgunText)
        .field("AmmoText", &P::AmmoText)
        .field("carKeyText", &P::carKeyText)
        .field("EnginePartText", &P::EnginePartText)
        .field("SparkPlugText", &P::SparkPlugText)
        .field("GasolineCanText", &P::GasolineCanText)
        .field("CarBatteryText", &P::CarBatteryText)
        .field("WrenchText", &P::WrenchText)
        .field("MeatText", &P::MeatText)
        .field("specialKeyText", &P::specialKeyText)
        .field("bookText", &P::bookText)
        .field("peppersprayText", &P::peppersprayText)
        .field("RemoteControlText", &P::RemoteControlText)
        .field("BirdSeedText", &P::BirdSeedText)
        .field("freezeTrapText", &P::freezeTrapText)
        .field("ShotgunLoadedText", &P::ShotgunLoadedText)
        .field("NeedShotgunText", &P::NeedShotgunText)
        .field("NeedhangLockKeyText", &P::NeedhangLockKeyText)
        .field("NeedpadlockCodeText", &P::NeedpadlockCodeText)
        .field("NeedhammerText", &P::NeedhammerText)
        .field("NeedsafeKeyText", &P::NeedsafeKeyText)
        .field("NeedAvbitarTongText", &P::NeedAvbitarTongText)
        .field("NeedHusnyckelText", &P::NeedHusnyckelText)
        .field("NeedCrossbowText", &P::NeedCrossbowText)
        .field("NeedweaponKeyText", &P::NeedweaponKeyText)
        .field("NeedscrewdriverText", &P::NeedscrewdriverText)
        .field("NeedbatteryText", &P::NeedbatteryText)
        .field("NeedplayhouseKeyText", &P::NeedplayhouseKeyText)
        .field("cutThingsHereText", &P::cutThingsHereText)
        .field("NeedWinchhandleText", &P::NeedWinchhandleText)
        .field("NeedFindSwitchText", &P::NeedFindSwitchText)
        .field("missinTavelbitarText", &P::missinTavelbitarText)
        .field("NeedCarBatteryText", &P::NeedCarBatteryText)
        .field("NeedSparkPlugText", &P::NeedSparkPlugText)
        .field("emptyPlateText", &P::emptyPlateText)
        .field("emptyBowlText", &P::emptyBowlText)
        .field("NeedEnginePartText", &P::NeedEnginePartText)
        .field("NeedWrenchText", &P::NeedWrenchText)
        .field("NeedGasolineText", &P::NeedGasolineText)
        .field("NeedSpecialKeyText", &P::NeedSpecialKeyText)
        .field("NeedRemoteControlText", &P::NeedRemoteControlText)
        .field("MaybePutSomethingHereText", &P::MaybePutSomethingHereText)
        .field("kamera", &P::kamera)
        .field("kameraBroken", &P::kameraBroken)
        .field("kameraSeeTrigger", &P::kameraSeeTrigger)
        .field("galler", &P::galler)
        .field("gallerColliders", &P::gallerColliders)
        .field("playerInPrison", &P::playerInPrison)
        .field("prisonDoor", &P::prisonDoor)
        .field("batteryOnPlace", &P::batteryOnPlace)
        .field("batterySpak", &P::batterySpak)
        .field("tb1", &P::tb1)
        .field("tb2", &P::tb2)
        .field("tb3", &P::tb3)
        .field("tb4", &P::tb4)
        .field("playhouseDoor", &P::playhouseDoor)
        .field("giljoCutArea", &P::giljoCutArea)
        .field("melonInPlace", &P::melonInPlace)
        .field("giljotin", &P::giljotin)
        .field("somethingInsideMelonText", &P::somethingInsideMelonText)
        .field("haveSeenMelonText", &P::haveSeenMelonText)
        .field("kugg1OK", &P::kugg1OK)
        .field("kugg2OK", &P::kugg2OK)
        .field("playHouseLucka", &P::playHouseLucka)
        .field("SomethingMissingHereText", &P::SomethingMissingHereText)
        .field("kugg1inPlace", &P::kugg1inPlace)
        .field("kugg2inPlace", &P::kugg2inPlace)
        .field("brunnsvevInPlace", &P::brunnsvevInPlace)
        .field("brunnsvevsHolder", &P::brunnsvevsHolder)
        .field("extremeLockOn", &P::extremeLockOn)
        .field("extremeLockOff", &P::extremeLockOff)
        .field("crow", &P::crow)
        .field("textTimerOnOff", &P::textTimerOnOff)
        .field("textTimer", &P::textTimer)
        .method("audio", &P::audio);
}

}  // namespace game
