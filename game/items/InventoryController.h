#pragma once
// The single slot of the player's hand, on "GameController": one have flag per item type, the
// model shown in the hand for each, the loose copy that a drop leaves at the drop point, and the
// prompt and message texts of the interaction ray, which it hides again after its own 3 s.
//
// At most one have flag is true (the crossbow's arrow goes with the crossbow). The interaction
// ray drops what is in hand before it sets the next flag; the drop button, the capture sequences
// and the plank bridge call in here too. The record is private to the items' folder; the folders
// below ask what the hand holds through `HeldItems` (game/common/items_verbs.h).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/common/items_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class InventoryController : public HeldItems {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Copy = engine::Ref<engine::Transform>;  // a template: what a drop leaves behind

    static constexpr float kTextSeconds = 3;

    void update(float dt) override;

    // Drops what is in hand at the drop point (the freeze trap at its own); with nothing in hand
    // only the drop button hides. Either way the texts go 3 s later.
    void CheckInventory();
    // Hides the message texts.
    void NoText();
    // Hides the prompt: the pick-up button, the ring and the item names.
    void NoObjectText();
    // Lays the plank in hand across the floor hole, while it is highlighted there.
    void placePlankaHole();
    // The hint to bridge the hole with a plank.
    void PlanktextTimer();

    // ---- what the hand holds, for the folders below (HeldItems)
    bool holdsCarKey() const override { return havecarKey; }
    bool holdsGasCan() const override { return havegascan; }

    // ---- what the weapons take out of the hand and ask of it (InventoryController_weapons.cpp)
    // A part of the shotgun (1 to 3) is in hand, or laid on its table.
    bool holdsShotgunPart(int part) const;
    void shotgunPartLaid(int part);
    // The crossbow in hand is loaded; its arrow has been shot.
    bool holdsArrow() const { return haveArrow; }
    void arrowShot();

    static void describe(engine::ClassInfo<InventoryController>& c);

private:
    // The items' folder reads and writes the record itself: the interaction ray picks up, uses
    // up and drops; the picture frame and the plank bridge take what is in hand.
    friend class InteractionRay;
    friend class PictureFrameZone;
    friend class PlankHoleZone;
    // The drop order and the text lists, which name the record's fields (InventoryController.cpp).
    struct Tables;

    // ---- the record: the fields the design names, in their order (the scene's keys)
    Obj Hexla;
    Obj gameController;
    Obj mittenRing;
    Obj pickUpButton;
    Obj dropPoint;
    Obj dropPointFreezeTrap;
    Obj dropObjectButton;
    Obj arrowButton;
    Obj sprayButton;
    Obj useRemoteButton;
    bool placeObject = false;
    Obj placeObjectButton;
    bool plankaHighlighted = false;
    Obj highlightedPlanka;
    Obj highlightedPlankaTrigger;
    Obj plankaHole;
    Obj tb1;
    Copy newtb1;
    bool havetb1 = false;
    Obj tb2;
    Copy newtb2;
    bool havetb2 = false;
    Obj tb3;
    Copy newtb3;
    bool havetb3 = false;
    Obj tb4;
    Copy newtb4;
    bool havetb4 = false;
    Obj avbitare;
    Copy newAvbitare;
    bool haveAvbitare = false;
    Obj hammare;
    Copy newHammare;
    bool haveHammare = false;
    Obj vas;
    Copy newvas;
    bool havevas = false;
    Obj vas2;
    Copy newvas2;
    bool havevas2 = false;
    Obj safeKey;
    Copy newsafeKey;
    bool havesafeKey = false;
    Obj exitKey;
    Copy newexitKey;
    bool haveexitKey = false;
    Obj hanglockKey;
    Copy newhanglockKey;
    bool havehanglockKey = false;
    Obj padlockCode;
    Copy newpadlockCode;
    bool havepadlockCode = false;
    Obj armborst;
    Copy newarmborst;
    bool havearmborst = false;
    Copy newArrow;
    bool haveArrow = false;
    bool armborstArrowOK = false;
    Obj shootArrowRay;
    Obj weaponKey;
    Copy newweaponKey;
    bool haveweaponKey = false;
    Obj screwdriver;
    Copy newscrewdriver;
    bool havescrewdriver = false;
    Obj planka;
    Copy newplanka;
    bool haveplanka = false;
    Obj battery;
    Copy newbattery;
    bool havebattery = false;
    Obj playhouseKey;
    Copy newplayhouseKey;
    bool haveplayhouseKey = false;
    Obj carKey;
    Copy newcarKey;
    bool havecarKey = false;
    Obj melon;
    Copy newmelon;
    bool havemelon = false;
    Obj teddy;
    Copy newteddy;
    bool haveteddy = false;
    Obj kugg1;
    Copy newkugg1;
    bool havekugg1 = false;
    Obj kugg2;
    Copy newkugg2;
    bool havekugg2 = false;
    Obj message;
    Copy newmessage;
    bool havemessage = false;
    Obj brunnsvev;
    Copy newbrunnsvev;
    bool havebrunnsvev = false;
    Obj oldShotgun;
    Copy newoldShotgun;
    bool haveoldShotgun = false;
    Obj shootButton;
    Obj shootRay;
    Obj gunDel1;
    Copy newgunDel1;
    bool havegunDel1 = false;
    Obj gunDel2;
    Copy newgunDel2;
    bool havegunDel2 = false;
    Obj gunDel3;
    Copy newgunDel3;
    bool havegunDel3 = false;
    Obj topplock;
    Copy newtopplock;
    bool havetopplock = false;
    Obj carbattery;
    Copy newcarbattery;
    bool havecarbattery = false;
    Obj gascan;
    Copy newgascan;
    bool havegascan = false;
    Obj wrench;
    Copy newwrench;
    bool havewrench = false;
    Obj sparkplug;
    Copy newsparkplug;
    bool havesparkplug = false;
    Obj meat;
    Copy newmeat;
    bool havemeat = false;
    Obj specialkey;
    Copy newspecialkey;
    bool havespecialkey = false;
    Obj book;
    Copy newbook;
    bool havebook = false;
    Obj pepperspray;
    Copy newpepperspray;
    bool havepepperspray = false;
    Obj remote;
    Copy newremote;
    bool haveremote = false;
    Obj birdSeed;
    Copy newbirdSeed;
    bool havebirdSeed = false;
    Obj freezeTrap;
    Copy newfreezeTrap;
    bool havefreezeTrap = false;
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
    Obj NeedcarKeyText;
    Obj NeedCarBatteryText;
    Obj NeedSparkPlugText;
    Obj emptyPlateText;
    Obj emptyBowlText;
    Obj NeedEnginePartText;
    Obj NeedWrenchText;
    Obj NeedGasolineText;
    Obj NeedSpecialKeyText;
    Obj NeedRemoteControlText;
    Obj CantopenDoorYetText;
    Obj SomethingMissingHereText;
    Obj somethingInsideMelonText;
    Obj ShotgunLoadedText;
    Obj MaybePutSomethingHereText;
    Obj MaybeUsePlanksText;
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

    bool textTimerOnOff = false;
    float textTimer = 0;
};

}  // namespace game
