// The item tags of the interaction ray, in the order the pass tests them, and the pick-up.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/common/hexla_verbs.h"
#include "game/escape/CarState.h"
#include "game/items/InteractionRay_tables.h"
#include "game/items/PepperSprayButton.h"
#include "game/sounds/SoundEffects.h"

namespace game {

namespace {
using P = InteractionRay;
using I = InventoryController;
using R = InteractionRay::ItemRow;

void playClip(const P::Obj& o, const char* clip) { Clips(o.get()).play(clip); }
}  // namespace

// The table lives in the ray's own function: its rows name the inventory's have flags, which
// are private to the items' folder.
const InteractionRay::ItemRow* InteractionRay::item(std::string_view tag) {
    // clang-format off
    static const R kItems[] = {
        {"avbitare", &I::haveAvbitare, &P::avbitare, &P::AvbitarTongText, &P::plockaUppObject},
        {"hammer", &I::haveHammare, &P::hammare, &P::hammerText, &P::plockaUppObject},
        {"vas", &I::havevas, &P::vas, nullptr, &P::plockaUppObject},
        {"vas2", &I::havevas2, &P::vas2, nullptr, &P::plockaUppObject},
        {"safekey", &I::havesafeKey, &P::safeKey, &P::safeKeyText, &P::plockaUppNyckel},
        {"exitkey", &I::haveexitKey, &P::exitKey, &P::HusnyckelText, &P::plockaUppNyckel},
        {"hanglockkey", &I::havehanglockKey, &P::hanglockKey, &P::hangLockKeyText, &P::plockaUppNyckel},
        {"dpadlockCode", &I::havepadlockCode, &P::padlockCode, &P::padlockCodeText, &P::plockaUppObject},
        {"armborst", &I::havearmborst, &P::armborst, &P::CrossbowText, &P::plockaUppCrossbow, R::Crossbow},
        {"arrow", &I::haveArrow, &P::arrowArmborst, &P::TranquilizerDartText, &P::plockaUppObject, R::Arrow},
        {"weaponkey", &I::haveweaponKey, &P::weaponKey, &P::weaponKeyText, &P::plockaUppObject},
        {"screwdriver", &I::havescrewdriver, &P::screwdriver, &P::screwdriverText, &P::plockaUppObject},
        {"plankawalk", &I::haveplanka, &P::planka, &P::plankText, &P::plockaUppObject},
        {"battery", &I::havebattery, &P::battery, &P::batteryText, &P::plockaUppObject},
        {"tb1", &I::havetb1, &P::tb1, &P::tavelbitText, &P::plockaUppObject},
        {"tb2", &I::havetb2, &P::tb2, &P::tavelbitText, &P::plockaUppObject},
        {"tb3", &I::havetb3, &P::tb3, &P::tavelbitText, &P::plockaUppObject},
        {"tb4", &I::havetb4, &P::tb4, &P::tavelbitText, &P::plockaUppObject},
        {"playhousekey", &I::haveplayhouseKey, &P::playhouseKey, &P::playhouseKeyText, &P::plockaUppNyckel},
        {"melon", &I::havemelon, &P::melon, &P::melonText, &P::plockaUppObject, R::Melon},
        {"teddy", &I::haveteddy, &P::teddy, &P::teddyText, &P::pickUpTeddy, R::Teddy},
        {"kugg1", &I::havekugg1, &P::kugg1, &P::cogwheelText, &P::plockaUppObject},
        {"kugg2", &I::havekugg2, &P::kugg2, &P::cogwheelText, &P::plockaUppObject},
        {"message", &I::havemessage, &P::message, nullptr, &P::plockaUppObject},
        {"brunnsvevpickup", &I::havebrunnsvev, &P::brunnsvev, &P::winchhandleText, &P::plockaUppObject},
        {"shotgun", &I::haveoldShotgun, &P::oldShotgun, &P::ShotgunText, &P::plockaUppObject, R::Shotgun},
        {"ammo", nullptr, &P::ammo, &P::AmmoText, &P::plockaUppObject, R::Shell},
        {"shotgunp1", &I::havegunDel1, &P::gunDel1, &P::PartOfShotgunText, &P::plockaUppObject},
        {"shotgunp2", &I::havegunDel2, &P::gunDel2, &P::PartOfShotgunText, &P::plockaUppObject},
        {"shotgunp3", &I::havegunDel3, &P::gunDel3, &P::PartOfShotgunText, &P::plockaUppObject},
        {"carkey", &I::havecarKey, &P::carKey, &P::carKeyText, &P::plockaUppObject, R::CarKey},
        {"topplock", &I::havetopplock, &P::topplock, &P::EnginePartText, &P::plockaUppObject},
        {"carbattery", &I::havecarbattery, &P::carbattery, &P::CarBatteryText, &P::plockaUppObject},
        {"gascan", &I::havegascan, &P::gascan, &P::GasolineCanText, &P::pickUpGascan},
        {"wrench", &I::havewrench, &P::wrench, &P::WrenchText, &P::plockaUppObject},
        {"sparkplug", &I::havesparkplug, &P::sparkplug, &P::SparkPlugText, &P::plockaUppObject},
        {"meat", &I::havemeat, &P::meat, &P::MeatText, &P::plockaUppObject},
        {"specialkey", &I::havespecialkey, &P::specialkey, &P::specialKeyText, &P::plockaUppObject},
        {"book", &I::havebook, &P::book, &P::bookText, &P::plockaUppObject},
        {"pepperspray", &I::havepepperspray, &P::pepperspray, &P::peppersprayText, &P::plockaUppObject, R::PepperSpray},
        {"remotecontrol", &I::haveremote, &P::remote, &P::RemoteControlText, &P::plockaUppObject, R::Remote},
        {"birdseed", &I::havebirdSeed, &P::birdSeed, &P::BirdSeedText, &P::plockaUppObject},
        {"freezetrap", &I::havefreezeTrap, &P::freezeTrap, &P::freezeTrapText, &P::plockaUppObject},
    };
    // clang-format on
    for (const ItemRow& r : kItems)
        if (tag == r.tag) return &r;
    // The comparison takes the whole tag and is case-sensitive, so "vas" never matches the "vas2"
    // row. An unknown tag gives null, which a caller must check before using the row. A found row
    // stays valid for the rest of the program because the table is static.
    return nullptr;
}

// Works in two stages. While no press is pending it only shows the button, the ring and the item's
// name. With a press pending it hands over to pickUpSpecial first, and carries out the ordinary
// pick-up only if that returns true.
void InteractionRay::pickUpItem(const ItemRow& row, engine::GameObject& hit) {
    setActive(pickUpButton, true);
    setActive(mittenRing, true);
    // Rows without a name hold a null member pointer, which must not be applied to the object,
    // hence the test here and again when the name is hidden.
    if (row.name) setActive(this->*row.name, true);
    if (!pickUp) return;
    // The press is spent before the outcome is known, so a refused arrow or shell uses it up too
    // and the refusal is not repeated on the next pass.
    pickUp = false;
    // This return also protects the code below from the shell's row, whose have pointer is null.
    if (!pickUpSpecial(row, hit)) return;

    InventoryController* inv = inventory();
    if (inv) {
        // The new flag goes up only after this call, so nothing the call does to the flags can
        // undo it.
        inv->CheckInventory();
        inv->*row.have = true;
    }
    // From here on the code works from the row alone and no longer touches hit.
    world().destroy(&hit);
    setActive(this->*row.held, true);
    setActive(dropObjectButton, true);
    setActive(mittenRing, false);
    if (row.name) setActive(this->*row.name, false);

    switch (row.kind) {
        case ItemRow::Crossbow:
            // A crossbow always comes up unloaded: its arrow, if it had one, was dropped with it.
            setActive(arrowButton, false);
            setActive(arrowArmborst, false);
            setActive(Armborstladdad, false);
            setActive(ArmborstOladdad, true);
            break;
        // The hint is shown once: the first melon sets haveSeenMelonText and starts the timer.
        // Later ones only put textTimer back to 0.
        case ItemRow::Melon:
            textTimer = 0;
            if (!haveSeenMelonText) {
                haveSeenMelonText = true;
                setActive(somethingInsideMelonText, true);
                textTimerOnOff = true;
            }
            break;
        case ItemRow::Teddy:
            if (auto* ai = hexla()) ai->playerTookTeddy();
            break;
        case ItemRow::Shotgun:
            // The shotgun keeps its shell while it lies about.
            if (oldShotgunLoaded) {
                // Whether the gun is loaded is kept in the ray, not on the object picked up. Both
                // branches set the same three objects, shell, button and ray, so nothing stays on
                // or off from an earlier time in hand.
                setActive(ammo, true);
                playClip(oldShotgunAnim, "Load");
                setActive(shootButton, true);
                setActive(shootRay, true);
                if (auto* s = soundHolder.get()) s->loadedPickup();
            } else {
                playClip(oldShotgunAnim, "OpenEmpty");
                setActive(shootButton, false);
                setActive(shootRay, false);
                setActive(ammo, false);
                if (auto* s = soundHolder.get()) s->emptyShotgun();
            }
            break;
        case ItemRow::CarKey:
            // The car keeps its own flag for the key, besides the inventory's havecarKey set
            // above.
            if (auto* c = car()) c->playerHaveCarKey = true;
            break;
        case ItemRow::PepperSpray:
            // The spray starts switched off at each pick-up: its flag is cleared and its particles
            // hidden before the button appears.
            if (auto* spray = on<PepperSprayButton>(sprayButton)) spray->sprayTime = false;
            setActive(sprayParticle, false);
            setActive(sprayButton, true);
            break;
        case ItemRow::Remote:
            setActive(useRemoteButton, true);
            break;
        // Arrow and Shell do not get this far, since pickUpSpecial returns false for both. They
        // are listed so that the switch names every kind without a default, which lets a compiler
        // warn when a new kind is left out.
        case ItemRow::Plain:
        case ItemRow::Arrow:
        case ItemRow::Shell:
            break;
    }
    oneShot(this->*row.clip);
}

// The arrow and the shell go into the weapon in hand instead of the hand; true for every other
// item, whose pick-up then goes on as usual.
bool InteractionRay::pickUpSpecial(const ItemRow& row, engine::GameObject& hit) {
    // A null inventory counts as having no weapon, so both kinds are then refused with their text.
    InventoryController* inv = inventory();
    if (row.kind == ItemRow::Arrow) {
        // Without the crossbow the arrow stays in the world and only the text appears.
        if (!inv || !inv->havearmborst) {
            if (inv) inv->NoText();
            setActive(NeedCrossbowText, true);
            textTimerOnOff = true;
            return false;
        }
        // Must be read before the next line sets the flag, or every arrow would look like a swap.
        // With haveArrow false, loaded is false and the loading sound plays; with it true, an
        // arrow is put back into the world instead.
        bool loaded = inv->haveArrow;
        inv->haveArrow = true;
        world().destroy(&hit);
        setActive(arrowButton, true);
        setActive(shootArrowRay, true);
        setActive(arrowArmborst, true);
        setActive(Armborstladdad, true);
        setActive(ArmborstOladdad, false);
        // The caller stops after a false return, so the ring, the name and the pick-up sound have
        // to be dealt with here.
        setActive(mittenRing, false);
        inv->armborstArrowOK = true;
        setActive(TranquilizerDartText, false);
        oneShot(plockaUppObject);
        if (!loaded) {
            if (auto* s = soundHolder.get()) s->CrossbowLoad();
        } else if (engine::Transform* copy = newArrow.get(); copy && dropPoint.get()) {
            // The arrow on the crossbow is swapped for the new one.
            engine::Transform& at = dropPoint.get()->transform();
            // One arrow left the world above and one enters it here, while haveArrow stays true.
            // If either the template or the drop point is unset, no arrow is put back.
            world().instantiate(copy->gameObject(), at.position(), at.rotation());
        }
        // Returning true would make the caller destroy hit a second time and show the drop button
        // for an arrow that sits on the crossbow.
        return false;
    }
    if (row.kind == ItemRow::Shell) {
        // Three outcomes: no shotgun shows one text, a loaded shotgun another, and only an empty
        // one takes the shell.
        if (!inv || !inv->haveoldShotgun) {
            if (inv) inv->NoText();
            setActive(NeedShotgunText, true);
            textTimerOnOff = true;
        } else if (oldShotgunLoaded) {
            // One shell at a time: this one stays where it lies.
            setActive(ShotgunLoadedText, true);
            textTimerOnOff = true;
        } else {
            // This flag is what a later pick-up of the shotgun reads to choose between its loaded
            // and empty state.
            oldShotgunLoaded = true;
            world().destroy(&hit);
            setActive(shootButton, true);
            setActive(shootRay, true);
            setActive(ammo, true);
            playClip(oldShotgunAnim, "Load");
            setActive(mittenRing, false);
            setActive(AmmoText, false);
            oneShot(plockaUppObject);
            if (auto* s = soundHolder.get()) s->loadShotgun();
        }
        // Every shell path must end in false, because the row has no have flag for the caller to
        // set.
        return false;
    }
    return true;
}

}  // namespace game
