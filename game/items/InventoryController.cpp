/*
 * Drops, places and tidies up after the one item in the player's hand. Static tables of member
 * pointers tie each have flag to its hand model and drop template, so one loop in CheckInventory
 * serves them all, with a switch for the extra work some items need. CheckInventory and
 * PlanktextTimer only arm textTimerOnOff; update does the counting and then hides the texts listed
 * in two further tables. An item that can be dropped needs a row in kDrops as well as its fields
 * in the record.
 */
#include "game/items/InventoryController.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"
#include "game/items/PepperSprayButton.h"

namespace game {

namespace {
using I = InventoryController;

// What a drop does beyond hiding the model, clearing the flag and leaving a copy.
enum class Extra { None, Crossbow, Plank, Teddy, Shotgun, CarKey, Spray, Remote, FreezeTrap };

// Member pointers hold no object, only which field is meant, so the rows can be static and are
// applied to an instance with this->*. The types named here are public aliases, which lets the row
// stand outside the class.
struct DropRow {
    bool I::*have;
    I::Obj I::*held;
    I::Copy I::*copy;
    Extra extra = Extra::None;
};

}  // namespace

// Nested in the class because the initializers take the addresses of private fields, which a
// nested struct may name and a free table may not.
struct InventoryController::Tables {
    static const DropRow kDrops[];
    static const Obj InventoryController::*const kMessages[];
    static const Obj InventoryController::*const kNames[];
};

// The order in which the drop tests the have flags: the first that is true is dropped.
// clang-format off
const DropRow InventoryController::Tables::kDrops[] = {
    {&I::haveAvbitare, &I::avbitare, &I::newAvbitare},
    {&I::haveHammare, &I::hammare, &I::newHammare},
    {&I::havevas, &I::vas, &I::newvas},
    {&I::havesafeKey, &I::safeKey, &I::newsafeKey},
    {&I::haveexitKey, &I::exitKey, &I::newexitKey},
    {&I::havehanglockKey, &I::hanglockKey, &I::newhanglockKey},
    {&I::havepadlockCode, &I::padlockCode, &I::newpadlockCode},
    {&I::havearmborst, &I::armborst, &I::newarmborst, Extra::Crossbow},
    {&I::haveweaponKey, &I::weaponKey, &I::newweaponKey},
    {&I::havescrewdriver, &I::screwdriver, &I::newscrewdriver},
    {&I::haveplanka, &I::planka, &I::newplanka, Extra::Plank},
    {&I::havebattery, &I::battery, &I::newbattery},
    {&I::havetb1, &I::tb1, &I::newtb1},
    {&I::havetb2, &I::tb2, &I::newtb2},
    {&I::havetb3, &I::tb3, &I::newtb3},
    {&I::havetb4, &I::tb4, &I::newtb4},
    {&I::havevas2, &I::vas2, &I::newvas2},
    {&I::haveplayhouseKey, &I::playhouseKey, &I::newplayhouseKey},
    {&I::havemelon, &I::melon, &I::newmelon},
    {&I::haveteddy, &I::teddy, &I::newteddy, Extra::Teddy},
    {&I::havekugg1, &I::kugg1, &I::newkugg1},
    {&I::havekugg2, &I::kugg2, &I::newkugg2},
    {&I::havemessage, &I::message, &I::newmessage},
    {&I::havebrunnsvev, &I::brunnsvev, &I::newbrunnsvev},
    {&I::haveoldShotgun, &I::oldShotgun, &I::newoldShotgun, Extra::Shotgun},
    {&I::havegunDel1, &I::gunDel1, &I::newgunDel1},
    {&I::havegunDel2, &I::gunDel2, &I::newgunDel2},
    {&I::havegunDel3, &I::gunDel3, &I::newgunDel3},
    {&I::havecarKey, &I::carKey, &I::newcarKey, Extra::CarKey},
    {&I::havetopplock, &I::topplock, &I::newtopplock},
    {&I::havecarbattery, &I::carbattery, &I::newcarbattery},
    {&I::havegascan, &I::gascan, &I::newgascan},
    {&I::havewrench, &I::wrench, &I::newwrench},
    {&I::havesparkplug, &I::sparkplug, &I::newsparkplug},
    {&I::havemeat, &I::meat, &I::newmeat},
    {&I::havespecialkey, &I::specialkey, &I::newspecialkey},
    {&I::havebook, &I::book, &I::newbook},
    {&I::havepepperspray, &I::pepperspray, &I::newpepperspray, Extra::Spray},
    {&I::haveremote, &I::remote, &I::newremote, Extra::Remote},
    {&I::havebirdSeed, &I::birdSeed, &I::newbirdSeed},
    {&I::havefreezeTrap, &I::freezeTrap, &I::newfreezeTrap, Extra::FreezeTrap},
};

// The message texts, in the order NoText hides them.
const I::Obj I::*const InventoryController::Tables::kMessages[] = {
    &I::NeedhangLockKeyText, &I::NeedhammerText, &I::NeedsafeKeyText, &I::NeedAvbitarTongText,
    &I::NeedHusnyckelText, &I::NeedpadlockCodeText, &I::NeedCrossbowText, &I::CantopenDoorYetText,
    &I::NeedweaponKeyText, &I::NeedscrewdriverText, &I::NeedbatteryText, &I::missinTavelbitarText,
    &I::NeedplayhouseKeyText, &I::cutThingsHereText, &I::SomethingMissingHereText, &I::somethingInsideMelonText,
    &I::NeedWinchhandleText, &I::NeedFindSwitchText, &I::NeedShotgunText, &I::ShotgunLoadedText,
    &I::NeedcarKeyText, &I::NeedCarBatteryText, &I::NeedGasolineText, &I::NeedEnginePartText,
    &I::NeedWrenchText, &I::NeedSparkPlugText, &I::emptyPlateText, &I::NeedSpecialKeyText,
    &I::NeedRemoteControlText, &I::MaybePutSomethingHereText, &I::MaybeUsePlanksText,
};

// The item names, in field order, with the empty-bowl text that goes with them.
const I::Obj I::*const InventoryController::Tables::kNames[] = {
    &I::hangLockKeyText, &I::padlockCodeText, &I::hammerText, &I::safeKeyText, &I::AvbitarTongText,
    &I::HusnyckelText, &I::CrossbowText, &I::TranquilizerDartText, &I::weaponKeyText, &I::screwdriverText,
    &I::plankText, &I::batteryText, &I::tavelbitText, &I::playhouseKeyText, &I::melonText, &I::teddyText,
    &I::cogwheelText, &I::winchhandleText, &I::PartOfShotgunText, &I::ShotgunText, &I::AmmoText,
    &I::carKeyText, &I::EnginePartText, &I::SparkPlugText, &I::GasolineCanText, &I::CarBatteryText,
    &I::WrenchText, &I::MeatText, &I::specialKeyText, &I::bookText, &I::peppersprayText,
    &I::RemoteControlText, &I::BirdSeedText, &I::emptyBowlText, &I::freezeTrapText,
};
// clang-format on

namespace {
// A copy of a template at a point's position and rotation.
void leaveCopy(engine::World& w, const I::Copy& copy, const I::Obj& at) {
    // The template is held as a Transform but instantiate is given its object, hence the step
    // through gameObject(). With the template or the point unset nothing is spawned;
    // CheckInventory has by then already hidden the model and cleared the flag.
    engine::Transform* t = copy.get();
    engine::GameObject* point = at.get();
    if (!t || !point) return;
    w.instantiate(t->gameObject(), point->transform().position(), point->transform().rotation());
}
}  // namespace

// Runs the shared countdown for the texts. The test is strict: with steps of 0.5 s the sixth frame
// brings textTimer to 3.0 and hides nothing, the seventh brings it to 3.5 and hides both groups.
void InventoryController::update(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        // Both are reset together: the flag stops the count, and the zero gives the next one its
        // full length, since the methods here that arm the flag leave textTimer alone.
        textTimerOnOff = false;
        textTimer = 0;
        NoText();
        NoObjectText();
    }
}

// Finds the first true have flag in kDrops and takes that item out of the hand. With haveHammare
// true, the first row is skipped, the second hides hammare, clears the flag and spawns newHammare
// at dropPoint, and the later rows are not looked at.
void InventoryController::CheckInventory() {
    // Ahead of the loop, so the button also hides when no flag is true.
    setActive(dropObjectButton, false);
    for (const DropRow& row : Tables::kDrops) {
        if (!(this->*row.have)) continue;
        setActive(this->*row.held, false);
        this->*row.have = false;
        // The freeze trap differs from a plain item only in its drop point, so its case in the
        // switch below has nothing to do.
        leaveCopy(world(), this->*row.copy, row.extra == Extra::FreezeTrap ? dropPointFreezeTrap : dropPoint);
        switch (row.extra) {
            case Extra::None:
            case Extra::FreezeTrap:
                break;
            case Extra::Crossbow:
                setActive(arrowButton, false);
                setActive(shootArrowRay, false);
                // The arrow on the crossbow falls with it.
                if (armborstArrowOK) {
                    // A loaded crossbow leaves two copies at the same point, its own and the
                    // arrow's. The two arrow flags are cleared together, as in arrowShot, so that
                    // holdsArrow no longer reports an arrow.
                    leaveCopy(world(), newArrow, dropPoint);
                    haveArrow = false;
                    armborstArrowOK = false;
                }
                break;
            case Extra::Plank:
                // placeObject and its button belong to holding the plank; placePlankaHole clears
                // the same pair when the plank is laid instead.
                placeObject = false;
                setActive(placeObjectButton, false);
                break;
            case Extra::Teddy:
                // The chase record on Hexla is told of the drop; without such a component the
                // teddy is still dropped.
                if (auto* ai = on<ChaseRecord>(Hexla)) ai->playerDroppedTeddy();
                break;
            case Extra::Shotgun:
                setActive(shootButton, false);
                setActive(shootRay, false);
                break;
            case Extra::CarKey:
                // CarState keeps its own flag for the key, which has to be cleared along with
                // havecarKey or the two would disagree.
                if (auto* c = on<CarState>(gameController)) c->playerHaveCarKey = false;
                break;
            case Extra::Spray:
                setActive(sprayButton, false);
                // The button's spray routine ends with its object; what it left on goes too, so
                // that a dropped spray neither keeps spraying nor keeps its sound running.
                if (auto* spray = on<PepperSprayButton>(sprayButton)) {
                    // PepperSprayButton::time() normally clears this at the end of a spray. Left
                    // true after its routine was cut short, it would make OnButtonClick ignore
                    // later presses while charges remain. The charge already spent is not given
                    // back.
                    spray->sprayTime = false;
                    setActive(spray->spray, false);
                    setActive(spray->soundHolder, false);
                }
                break;
            case Extra::Remote:
                setActive(useRemoteButton, false);
                break;
        }
        // Leaves the loop after one item; the breaks inside the switch leave only the switch.
        // Without it a second true flag would be dropped in the same call.
        break;
    }
    textTimerOnOff = true;
}

// Hides the whole list without asking which text is showing, so a message missing from kMessages
// would stay on screen. The timer is not touched, so a direct call leaves a running count going.
void InventoryController::NoText() {
    for (auto text : Tables::kMessages) setActive(this->*text, false);
}

// The button and the ring belong to the same prompt as the names, so one call hides them together.
void InventoryController::NoObjectText() {
    setActive(pickUpButton, false);
    setActive(mittenRing, false);
    for (auto text : Tables::kNames) setActive(this->*text, false);
}

// The highlight flag is the guard and is cleared at once, so a second call does nothing until it
// is set again. Unlike a drop this spawns no copy: the plankaHole object is switched on instead.
void InventoryController::placePlankaHole() {
    if (!plankaHighlighted) return;
    plankaHighlighted = false;
    setActive(highlightedPlanka, false);
    setActive(highlightedPlankaTrigger, false);
    setActive(plankaHole, true);
    setActive(planka, false);
    // Must go with the model: with the flag still true the next CheckInventory would leave a loose
    // plank as well as the laid one.
    haveplanka = false;
    placeObject = false;
    setActive(placeObjectButton, false);
    setActive(dropObjectButton, false);
    setActive(mittenRing, false);
}

// Uses the same countdown as a drop, and the hint is in kMessages, so update hides it through
// NoText. A count already running is not restarted: called 2 s into one, the hint shows for about
// 1 s.
void InventoryController::PlanktextTimer() {
    textTimerOnOff = true;
    setActive(MaybeUsePlanksText, true);
}

// The registered names double as the scene's keys, so renaming a field means changing the scene
// data as well.
void InventoryController::describe(engine::ClassInfo<InventoryController>& c) {
    FIELD(c, Hexla);
    FIELD(c, gameController);
    FIELD(c, mittenRing);
    FIELD(c, pickUpButton);
    FIELD(c, dropPoint);
    FIELD(c, dropPointFreezeTrap);
    FIELD(c, dropObjectButton);
    FIELD(c, arrowButton);
    FIELD(c, sprayButton);
    FIELD(c, useRemoteButton);
    FIELD(c, placeObject);
    FIELD(c, placeObjectButton);
    FIELD(c, plankaHighlighted);
    FIELD(c, highlightedPlanka);
    FIELD(c, highlightedPlankaTrigger);
    FIELD(c, plankaHole);
    FIELD(c, tb1);
    FIELD(c, newtb1);
    FIELD(c, havetb1);
    FIELD(c, tb2);
    FIELD(c, newtb2);
    FIELD(c, havetb2);
    FIELD(c, tb3);
    FIELD(c, newtb3);
    FIELD(c, havetb3);
    FIELD(c, tb4);
    FIELD(c, newtb4);
    FIELD(c, havetb4);
    FIELD(c, avbitare);
    FIELD(c, newAvbitare);
    FIELD(c, haveAvbitare);
    FIELD(c, hammare);
    FIELD(c, newHammare);
    FIELD(c, haveHammare);
    FIELD(c, vas);
    FIELD(c, newvas);
    FIELD(c, havevas);
    FIELD(c, vas2);
    FIELD(c, newvas2);
    FIELD(c, havevas2);
    FIELD(c, safeKey);
    FIELD(c, newsafeKey);
    FIELD(c, havesafeKey);
    FIELD(c, exitKey);
    FIELD(c, newexitKey);
    FIELD(c, haveexitKey);
    FIELD(c, hanglockKey);
    FIELD(c, newhanglockKey);
    FIELD(c, havehanglockKey);
    FIELD(c, padlockCode);
    FIELD(c, newpadlockCode);
    FIELD(c, havepadlockCode);
    FIELD(c, armborst);
    FIELD(c, newarmborst);
    FIELD(c, havearmborst);
    // The arrow has a template but no hand model and no row in kDrops; CheckInventory leaves it
    // behind only as part of dropping the crossbow.
    FIELD(c, newArrow);
    FIELD(c, haveArrow);
    FIELD(c, armborstArrowOK);
    FIELD(c, shootArrowRay);
    FIELD(c, weaponKey);
    FIELD(c, newweaponKey);
    FIELD(c, haveweaponKey);
    FIELD(c, screwdriver);
    FIELD(c, newscrewdriver);
    FIELD(c, havescrewdriver);
    FIELD(c, planka);
    FIELD(c, newplanka);
    FIELD(c, haveplanka);
    FIELD(c, battery);
    FIELD(c, newbattery);
    FIELD(c, havebattery);
    FIELD(c, playhouseKey);
    FIELD(c, newplayhouseKey);
    FIELD(c, haveplayhouseKey);
    FIELD(c, carKey);
    FIELD(c, newcarKey);
    FIELD(c, havecarKey);
    FIELD(c, melon);
    FIELD(c, newmelon);
    FIELD(c, havemelon);
    FIELD(c, teddy);
    FIELD(c, newteddy);
    FIELD(c, haveteddy);
    FIELD(c, kugg1);
    FIELD(c, newkugg1);
    FIELD(c, havekugg1);
    FIELD(c, kugg2);
    FIELD(c, newkugg2);
    FIELD(c, havekugg2);
    FIELD(c, message);
    FIELD(c, newmessage);
    FIELD(c, havemessage);
    FIELD(c, brunnsvev);
    FIELD(c, newbrunnsvev);
    FIELD(c, havebrunnsvev);
    FIELD(c, oldShotgun);
    FIELD(c, newoldShotgun);
    FIELD(c, haveoldShotgun);
    FIELD(c, shootButton);
    FIELD(c, shootRay);
    FIELD(c, gunDel1);
    FIELD(c, newgunDel1);
    FIELD(c, havegunDel1);
    FIELD(c, gunDel2);
    FIELD(c, newgunDel2);
    FIELD(c, havegunDel2);
    FIELD(c, gunDel3);
    FIELD(c, newgunDel3);
    FIELD(c, havegunDel3);
    FIELD(c, topplock);
    FIELD(c, newtopplock);
    FIELD(c, havetopplock);
    FIELD(c, carbattery);
    FIELD(c, newcarbattery);
    FIELD(c, havecarbattery);
    FIELD(c, gascan);
    FIELD(c, newgascan);
    FIELD(c, havegascan);
    FIELD(c, wrench);
    FIELD(c, newwrench);
    FIELD(c, havewrench);
    FIELD(c, sparkplug);
    FIELD(c, newsparkplug);
    FIELD(c, havesparkplug);
    FIELD(c, meat);
    FIELD(c, newmeat);
    FIELD(c, havemeat);
    FIELD(c, specialkey);
    FIELD(c, newspecialkey);
    FIELD(c, havespecialkey);
    FIELD(c, book);
    FIELD(c, newbook);
    FIELD(c, havebook);
    FIELD(c, pepperspray);
    FIELD(c, newpepperspray);
    FIELD(c, havepepperspray);
    FIELD(c, remote);
    FIELD(c, newremote);
    FIELD(c, haveremote);
    FIELD(c, birdSeed);
    FIELD(c, newbirdSeed);
    FIELD(c, havebirdSeed);
    FIELD(c, freezeTrap);
    FIELD(c, newfreezeTrap);
    FIELD(c, havefreezeTrap);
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
    FIELD(c, NeedcarKeyText);
    FIELD(c, NeedCarBatteryText);
    FIELD(c, NeedSparkPlugText);
    FIELD(c, emptyPlateText);
    // Listed among the messages, but kNames holds it, so it goes with the prompt in NoObjectText
    // and not in NoText.
    FIELD(c, emptyBowlText);
    FIELD(c, NeedEnginePartText);
    FIELD(c, NeedWrenchText);
    FIELD(c, NeedGasolineText);
    FIELD(c, NeedSpecialKeyText);
    FIELD(c, NeedRemoteControlText);
    FIELD(c, CantopenDoorYetText);
    FIELD(c, SomethingMissingHereText);
    FIELD(c, somethingInsideMelonText);
    FIELD(c, ShotgunLoadedText);
    FIELD(c, MaybePutSomethingHereText);
    FIELD(c, MaybeUsePlanksText);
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
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    METHOD(c, CheckInventory);
    METHOD(c, NoText);
    METHOD(c, NoObjectText);
    METHOD(c, placePlankaHole);
    METHOD(c, PlanktextTimer);
}

}  // namespace game
