#include "game/items/InventoryController.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/enemies/EnemyAIHexla.h"
#include "game/flow/checkTheCar.h"
#include "game/items/sprayPepper.h"

namespace game {

namespace {
using I = InventoryController;

void setActive(const I::Obj& o, bool on) {
    if (auto* g = o.get()) g->setActive(on);
}

// What a drop does beyond hiding the model, clearing the flag and leaving a copy.
enum class Extra { None, Crossbow, Plank, Teddy, Shotgun, CarKey, Spray, Remote, FreezeTrap };

struct DropRow {
    bool I::*have;
    I::Obj I::*held;
    I::Copy I::*copy;
    Extra extra = Extra::None;
};

// The order in which the drop tests the have flags: the first that is true is dropped.
// clang-format off
const DropRow kDrops[] = {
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
constexpr I::Obj I::*kMessages[] = {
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
constexpr I::Obj I::*kNames[] = {
    &I::hangLockKeyText, &I::padlockCodeText, &I::hammerText, &I::safeKeyText, &I::AvbitarTongText,
    &I::HusnyckelText, &I::CrossbowText, &I::TranquilizerDartText, &I::weaponKeyText, &I::screwdriverText,
    &I::plankText, &I::batteryText, &I::tavelbitText, &I::playhouseKeyText, &I::melonText, &I::teddyText,
    &I::cogwheelText, &I::winchhandleText, &I::PartOfShotgunText, &I::ShotgunText, &I::AmmoText,
    &I::carKeyText, &I::EnginePartText, &I::SparkPlugText, &I::GasolineCanText, &I::CarBatteryText,
    &I::WrenchText, &I::MeatText, &I::specialKeyText, &I::bookText, &I::peppersprayText,
    &I::RemoteControlText, &I::BirdSeedText, &I::emptyBowlText, &I::freezeTrapText,
};
// clang-format on

// A copy of a template at a point's position and rotation.
void leaveCopy(engine::World& w, const I::Copy& copy, const I::Obj& at) {
    engine::Transform* t = copy.get();
    engine::GameObject* point = at.get();
    if (!t || !point) return;
    w.instantiate(t->gameObject(), point->transform().position(), point->transform().rotation());
}
}  // namespace

void InventoryController::update(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        NoText();
        NoObjectText();
    }
}

void InventoryController::CheckInventory() {
    setActive(dropObjectButton, false);
    for (const DropRow& row : kDrops) {
        if (!(this->*row.have)) continue;
        setActive(this->*row.held, false);
        this->*row.have = false;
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
                    leaveCopy(world(), newArrow, dropPoint);
                    haveArrow = false;
                    armborstArrowOK = false;
                }
                break;
            case Extra::Plank:
                placeObject = false;
                setActive(placeObjectButton, false);
                break;
            case Extra::Teddy:
                if (auto* ai = Hexla.get() ? Hexla.get()->getComponent<EnemyAIHexla>() : nullptr)
                    ai->playerHaveTeddy = false;
                break;
            case Extra::Shotgun:
                setActive(shootButton, false);
                setActive(shootRay, false);
                break;
            case Extra::CarKey:
                if (auto* c = gameController.get() ? gameController.get()->getComponent<checkTheCar>() : nullptr)
                    c->playerHaveCarKey = false;
                break;
            case Extra::Spray:
                setActive(sprayButton, false);
                // The button's spray routine ends with its object; what it left on goes too, so
                // that a dropped spray neither keeps spraying nor keeps its sound running.
                if (auto* spray = sprayButton.get() ? sprayButton.get()->getComponent<sprayPepper>() : nullptr) {
                    spray->sprayTime = false;
                    setActive(spray->spray, false);
                    setActive(spray->soundHolder, false);
                }
                break;
            case Extra::Remote:
                setActive(useRemoteButton, false);
                break;
        }
        break;
    }
    textTimerOnOff = true;
}

void InventoryController::NoText() {
    for (auto text : kMessages) setActive(this->*text, false);
}

void InventoryController::NoObjectText() {
    setActive(pickUpButton, false);
    setActive(mittenRing, false);
    for (auto text : kNames) setActive(this->*text, false);
}

void InventoryController::placePlankaHole() {
    if (!plankaHighlighted) return;
    plankaHighlighted = false;
    setActive(highlightedPlanka, false);
    setActive(highlightedPlankaTrigger, false);
    setActive(plankaHole, true);
    setActive(planka, false);
    haveplanka = false;
    placeObject = false;
    setActive(placeObjectButton, false);
    setActive(dropObjectButton, false);
    setActive(mittenRing, false);
}

void InventoryController::PlanktextTimer() {
    textTimerOnOff = true;
    setActive(MaybeUsePlanksText, true);
}

void InventoryController::describe(engine::ClassInfo<InventoryController>& c) {
    using I = InventoryController;
    c.field("Hexla", &I::Hexla)
        .field("gameController", &I::gameController)
        .field("mittenRing", &I::mittenRing)
        .field("pickUpButton", &I::pickUpButton)
        .field("dropPoint", &I::dropPoint)
        .field("dropPointFreezeTrap", &I::dropPointFreezeTrap)
        .field("dropObjectButton", &I::dropObjectButton)
        .field("arrowButton", &I::arrowButton)
        .field("sprayButton", &I::sprayButton)
        .field("useRemoteButton", &I::useRemoteButton)
        .field("placeObject", &I::placeObject)
        .field("placeObjectButton", &I::placeObjectButton)
        .field("plankaHighlighted", &I::plankaHighlighted)
        .field("highlightedPlanka", &I::highlightedPlanka)
        .field("highlightedPlankaTrigger", &I::highlightedPlankaTrigger)
        .field("plankaHole", &I::plankaHole)
        .field("tb1", &I::tb1)
        .field("newtb1", &I::newtb1)
        .field("havetb1", &I::havetb1)
        .field("tb2", &I::tb2)
        .field("newtb2", &I::newtb2)
        .field("havetb2", &I::havetb2)
        .field("tb3", &I::tb3)
        .field("newtb3", &I::newtb3)
        .field("havetb3", &I::havetb3)
        .field("tb4", &I::tb4)
        .field("newtb4", &I::newtb4)
        .field("havetb4", &I::havetb4)
        .field("avbitare", &I::avbitare)
        .field("newAvbitare", &I::newAvbitare)
        .field("haveAvbitare", &I::haveAvbitare)
        .field("hammare", &I::hammare)
        .field("newHammare", &I::newHammare)
        .field("haveHammare", &I::haveHammare)
        .field("vas", &I::vas)
        .field("newvas", &I::newvas)
        .field("havevas", &I::havevas)
        .field("vas2", &I::vas2)
        .field("newvas2", &I::newvas2)
        .field("havevas2", &I::havevas2)
        .field("safeKey", &I::safeKey)
        .field("newsafeKey", &I::newsafeKey)
        .field("havesafeKey", &I::havesafeKey)
        .field("exitKey", &I::exitKey)
        .field("newexitKey", &I::newexitKey)
        .field("haveexitKey", &I::haveexitKey)
        .field("hanglockKey", &I::hanglockKey)
        .field("newhanglockKey", &I::newhanglockKey)
        .field("havehanglockKey", &I::havehanglockKey)
        .field("padlockCode", &I::padlockCode)
        .field("newpadlockCode", &I::newpadlockCode)
        .field("havepadlockCode", &I::havepadlockCode)
        .field("armborst", &I::armborst)
        .field("newarmborst", &I::newarmborst)
        .field("havearmborst", &I::havearmborst)
        .field("newArrow", &I::newArrow)
        .field("haveArrow", &I::haveArrow)
        .field("armborstArrowOK", &I::armborstArrowOK)
        .field("shootArrowRay", &I::shootArrowRay)
        .field("weaponKey", &I::weaponKey)
        .field("newweaponKey", &I::newweaponKey)
        .field("haveweaponKey", &I::haveweaponKey)
        .field("screwdriver", &I::screwdriver)
        .field("newscrewdriver", &I::newscrewdriver)
        .field("havescrewdriver", &I::havescrewdriver)
        .field("planka", &I::planka)
        .field("newplanka", &I::newplanka)
        .field("haveplanka", &I::haveplanka)
        .field("battery", &I::battery)
        .field("newbattery", &I::newbattery)
        .field("havebattery", &I::havebattery)
        .field("playhouseKey", &I::playhouseKey)
        .field("newplayhouseKey", &I::newplayhouseKey)
        .field("haveplayhouseKey", &I::haveplayhouseKey)
        .field("carKey", &I::carKey)
        .field("newcarKey", &I::newcarKey)
        .field("havecarKey", &I::havecarKey)
        .field("melon", &I::melon)
        .field("newmelon", &I::newmelon)
        .field("havemelon", &I::havemelon)
        .field("teddy", &I::teddy)
        .field("newteddy", &I::newteddy)
        .field("haveteddy", &I::haveteddy)
        .field("kugg1", &I::kugg1)
        .field("newkugg1", &I::newkugg1)
        .field("havekugg1", &I::havekugg1)
        .field("kugg2", &I::kugg2)
        .field("newkugg2", &I::newkugg2)
        .field("havekugg2", &I::havekugg2)
        .field("message", &I::message)
        .field("newmessage", &I::newmessage)
        .field("havemessage", &I::havemessage)
        .field("brunnsvev", &I::brunnsvev)
        .field("newbrunnsvev", &I::newbrunnsvev)
        .field("havebrunnsvev", &I::havebrunnsvev)
        .field("oldShotgun", &I::oldShotgun)
        .field("newoldShotgun", &I::newoldShotgun)
        .field("haveoldShotgun", &I::haveoldShotgun)
        .field("shootButton", &I::shootButton)
        .field("shootRay", &I::shootRay)
        .field("gunDel1", &I::gunDel1)
        .field("newgunDel1", &I::newgunDel1)
        .field("havegunDel1", &I::havegunDel1)
        .field("gunDel2", &I::gunDel2)
        .field("newgunDel2", &I::newgunDel2)
        .field("havegunDel2", &I::havegunDel2)
        .field("gunDel3", &I::gunDel3)
        .field("newgunDel3", &I::newgunDel3)
        .field("havegunDel3", &I::havegunDel3)
        .field("topplock", &I::topplock)
        .field("newtopplock", &I::newtopplock)
        .field("havetopplock", &I::havetopplock)
        .field("carbattery", &I::carbattery)
        .field("newcarbattery", &I::newcarbattery)
        .field("havecarbattery", &I::havecarbattery)
        .field("gascan", &I::gascan)
        .field("newgascan", &I::newgascan)
        .field("havegascan", &I::havegascan)
        .field("wrench", &I::wrench)
        .field("newwrench", &I::newwrench)
        .field("havewrench", &I::havewrench)
        .field("sparkplug", &I::sparkplug)
        .field("newsparkplug", &I::newsparkplug)
        .field("havesparkplug", &I::havesparkplug)
        .field("meat", &I::meat)
        .field("newmeat", &I::newmeat)
        .field("havemeat", &I::havemeat)
        .field("specialkey", &I::specialkey)
        .field("newspecialkey", &I::newspecialkey)
        .field("havespecialkey", &I::havespecialkey)
        .field("book", &I::book)
        .field("newbook", &I::newbook)
        .field("havebook", &I::havebook)
        .field("pepperspray", &I::pepperspray)
        .field("newpepperspray", &I::newpepperspray)
        .field("havepepperspray", &I::havepepperspray)
        .field("remote", &I::remote)
        .field("newremote", &I::newremote)
        .field("haveremote", &I::haveremote)
        .field("birdSeed", &I::birdSeed)
        .field("newbirdSeed", &I::newbirdSeed)
        .field("havebirdSeed", &I::havebirdSeed)
        .field("freezeTrap", &I::freezeTrap)
        .field("newfreezeTrap", &I::newfreezeTrap)
        .field("havefreezeTrap", &I::havefreezeTrap)
        .field("NeedShotgunText", &I::NeedShotgunText)
        .field("NeedhangLockKeyText", &I::NeedhangLockKeyText)
        .field("NeedpadlockCodeText", &I::NeedpadlockCodeText)
        .field("NeedhammerText", &I::NeedhammerText)
        .field("NeedsafeKeyText", &I::NeedsafeKeyText)
        .field("NeedAvbitarTongText", &I::NeedAvbitarTongText)
        .field("NeedHusnyckelText", &I::NeedHusnyckelText)
        .field("NeedCrossbowText", &I::NeedCrossbowText)
        .field("NeedweaponKeyText", &I::NeedweaponKeyText)
        .field("NeedscrewdriverText", &I::NeedscrewdriverText)
        .field("NeedbatteryText", &I::NeedbatteryText)
        .field("NeedplayhouseKeyText", &I::NeedplayhouseKeyText)
        .field("cutThingsHereText", &I::cutThingsHereText)
        .field("NeedWinchhandleText", &I::NeedWinchhandleText)
        .field("NeedFindSwitchText", &I::NeedFindSwitchText)
        .field("missinTavelbitarText", &I::missinTavelbitarText)
        .field("NeedcarKeyText", &I::NeedcarKeyText)
        .field("NeedCarBatteryText", &I::NeedCarBatteryText)
        .field("NeedSparkPlugText", &I::NeedSparkPlugText)
        .field("emptyPlateText", &I::emptyPlateText)
        .field("emptyBowlText", &I::emptyBowlText)
        .field("NeedEnginePartText", &I::NeedEnginePartText)
        .field("NeedWrenchText", &I::NeedWrenchText)
        .field("NeedGasolineText", &I::NeedGasolineText)
        .field("NeedSpecialKeyText", &I::NeedSpecialKeyText)
        .field("NeedRemoteControlText", &I::NeedRemoteControlText)
        .field("CantopenDoorYetText", &I::CantopenDoorYetText)
        .field("SomethingMissingHereText", &I::SomethingMissingHereText)
        .field("somethingInsideMelonText", &I::somethingInsideMelonText)
        .field("ShotgunLoadedText", &I::ShotgunLoadedText)
        .field("MaybePutSomethingHereText", &I::MaybePutSomethingHereText)
        .field("MaybeUsePlanksText", &I::MaybeUsePlanksText)
        .field("hangLockKeyText", &I::hangLockKeyText)
        .field("padlockCodeText", &I::padlockCodeText)
        .field("hammerText", &I::hammerText)
        .field("safeKeyText", &I::safeKeyText)
        .field("AvbitarTongText", &I::AvbitarTongText)
        .field("HusnyckelText", &I::HusnyckelText)
        .field("CrossbowText", &I::CrossbowText)
        .field("TranquilizerDartText", &I::TranquilizerDartText)
        .field("weaponKeyText", &I::weaponKeyText)
        .field("screwdriverText", &I::screwdriverText)
        .field("plankText", &I::plankText)
        .field("batteryText", &I::batteryText)
        .field("tavelbitText", &I::tavelbitText)
        .field("playhouseKeyText", &I::playhouseKeyText)
        .field("melonText", &I::melonText)
        .field("teddyText", &I::teddyText)
        .field("cogwheelText", &I::cogwheelText)
        .field("winchhandleText", &I::winchhandleText)
        .field("PartOfShotgunText", &I::PartOfShotgunText)
        .field("ShotgunText", &I::ShotgunText)
        .field("AmmoText", &I::AmmoText)
        .field("carKeyText", &I::carKeyText)
        .field("EnginePartText", &I::EnginePartText)
        .field("SparkPlugText", &I::SparkPlugText)
        .field("GasolineCanText", &I::GasolineCanText)
        .field("CarBatteryText", &I::CarBatteryText)
        .field("WrenchText", &I::WrenchText)
        .field("MeatText", &I::MeatText)
        .field("specialKeyText", &I::specialKeyText)
        .field("bookText", &I::bookText)
        .field("peppersprayText", &I::peppersprayText)
        .field("RemoteControlText", &I::RemoteControlText)
        .field("BirdSeedText", &I::BirdSeedText)
        .field("freezeTrapText", &I::freezeTrapText)
        .field("textTimerOnOff", &I::textTimerOnOff)
        .field("textTimer", &I::textTimer)
        .method("CheckInventory", &I::CheckInventory)
        .method("NoText", &I::NoText)
        .method("NoObjectText", &I::NoObjectText)
        .method("placePlankaHole", &I::placePlankaHole)
        .method("PlanktextTimer", &I::PlanktextTimer);
}

}  // namespace game
