// The places where items are used, as one table: a press there without the item shows what is
// missing (and rattles what rattles); with it, the place changes as its row says and the item
// is used up or stays in hand. Then the rows whose order or state matters: the two planks, the
// cogwheels, the book and Hexla, the remote's lock, the frame and the cell door.

#include <functional>

#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/day/DayController.h"
#include "game/escape/CarState.h"
#include "game/escape/WellCrank.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/GuillotineTrigger.h"
#include "game/house/OutdoorScrewPlate.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/ScrewPlate.h"
#include "game/house/UseRay.h"
#include "tests/game/items/items_fixture.h"
#include "tests/support/fields.h"

using namespace items_test;

namespace {

// Like the helpers below, this dereferences what it finds without a check, so the fixture has to
// hold the object with that component.
game::CheckExitDoor& door(Items& w) { return *w.t.find("GameController")->getComponent<game::CheckExitDoor>(); }
game::CarState& car(Items& w) { return *w.t.find("GameController")->getComponent<game::CarState>(); }
// Shares its name with the bool helper further down. A call that names a class, as in
// on<game::ScrewPlate>(w, "Plate"), can only mean this one; without a class C cannot be deduced,
// and the bool one is taken.
template <class C>
C& on(Items& w, const char* object) {
    return *w.t.find(object)->getComponent<C>();
}
// Only for objects that still exist and carry an Animation. For a target that a use removes, check
// find against nullptr instead.
bool playing(Items& w, const char* object, const char* clip) {
    return w.t.find(object)->getComponent<engine::Animation>()->isPlaying(clip);
}
// True once the body is no longer kinematic, that is, when the physics moves it: how the rows tell
// that a lock or plank has come loose.
bool dynamic(Items& w, const char* object) {
    return !w.t.find(object)->getComponent<engine::RigidBody>()->isKinematic();
}
// An object that is not found counts as off. EXPECT_FALSE(on(...)) therefore passes for a
// switched-off object, a removed one and a misspelt name alike, while EXPECT_TRUE needs it to be
// there.
bool on(Items& w, const char* object) { return w.t.find(object) && w.t.find(object)->activeSelf(); }

// The strings steer the loop below: a row without a message skips the try without the item, and a
// row without a model skips all that concerns the inventory and the hand.
struct Row {
    const char* tag;
    const char* model;    // held model of what it needs ("" for nothing)
    const char* message;  // what a use without it shows ("" for a row that needs nothing)
    // Read only in rows with a model. True means that the inventory flag, the model in the hand
    // and the drop button must all be gone after the use.
    bool usedUp;
    // Runs after one press and one step in a fixture made for this row alone, so counts such as
    // played(...) == 1 and counter == 1 start from nothing.
    std::function<void(Items&)> effect;  // checks, after a use with the item
    // The default lets most rows leave it out. The loop takes the name either as a sound played
    // once or as a clip running on batterySpak.
    const char* failClip = "";           // a sound or clip of the failed use
};

}  // namespace

// Each row gets up to two fixtures, one for the press without the item and one for the press with
// it, so no text, timer or counter carries over from one try to the next.
TEST(TargetTable, EachPlaceSaysWhatIsMissingAndChangesWithTheItemInHand) {
    // clang-format off
    const Row rows[] = {
        {"bluekabel", "avbitare", "NeedAvbitarTongText", false, [](Items& w) {
            EXPECT_EQ(w.t.find("LampaDoor1")->getComponent<engine::MeshRenderer>()->color(), (engine::Color{0, 1, 0, 1}));
            EXPECT_TRUE(door(w).lampa1ok); EXPECT_EQ(door(w).counter, 1); EXPECT_TRUE(on(w, "avklipptKabel"));
            EXPECT_EQ(w.t.find("Target"), nullptr); EXPECT_EQ(w.played("klippKabel"), 1u); }},
        {"bluekabelcellar", "avbitare", "NeedAvbitarTongText", false, [](Items& w) {
            // This cable turns its own lamp green and must leave the other one as it was; the next
            // line guards against both rows lighting the same lamp.
            EXPECT_EQ(w.t.find("LampaDoor2")->getComponent<engine::MeshRenderer>()->color(), (engine::Color{0, 1, 0, 1}));
            EXPECT_NE(w.t.find("LampaDoor1")->getComponent<engine::MeshRenderer>()->color(), (engine::Color{0, 1, 0, 1}));
            EXPECT_TRUE(door(w).lampa2ok); EXPECT_EQ(door(w).counter, 1); EXPECT_TRUE(on(w, "avklipptKabelCellar"));
            EXPECT_EQ(w.t.find("Target"), nullptr); }},
        {"bluekabelvind", "avbitare", "NeedAvbitarTongText", false, [](Items& w) {
            // The loop starts the fan before each press, so a fan that stands still here was
            // stopped by the cut.
            EXPECT_FALSE(playing(w, "fan", "FanSpinn")); EXPECT_FALSE(on(w, "fanCollider"));
            // Unlike the two cables above, the target itself stays and KabelVind goes; this cut
            // does not raise the door's counter either.
            EXPECT_EQ(w.t.find("KabelVind"), nullptr); EXPECT_NE(w.t.find("Target"), nullptr);
            EXPECT_TRUE(on(w, "avklipptKabelVind")); EXPECT_EQ(door(w).counter, 0); }},
        {"planka", "hammare", "NeedhammerText", false, [](Items& w) {
            // One plank sets the first flag only. The test of the two planks below follows the
            // second.
            EXPECT_TRUE(door(w).planka1Bort); EXPECT_FALSE(door(w).planka2Bort); EXPECT_TRUE(dynamic(w, "Target"));
            EXPECT_EQ(w.played("taBortPlanka"), 1u); }},
        {"plankavind", "hammare", "NeedhammerText", false, [](Items& w) {
            // The plank does not become Untagged like most used places: it takes the tag
            // plankawalk.
            EXPECT_TRUE(dynamic(w, "Target")); EXPECT_EQ(w.target->tag(), "plankawalk"); }},
        {"exitdoor", "exitKey", "NeedHusnyckelText", false, [](Items& w) {
            // With the key the row asks only that the locked sound stays silent and the door keeps
            // its tag; the same sound is expected in the try without the key.
            EXPECT_EQ(w.played("doorLocked"), 0u); EXPECT_EQ(w.target->tag(), "exitdoor"); }, "doorLocked"},
        {"hanglock", "hanglockKey", "NeedhangLockKeyText", false, [](Items& w) {
            EXPECT_TRUE(dynamic(w, "Target")); EXPECT_TRUE(dynamic(w, "Bom")); EXPECT_TRUE(door(w).hangLockBort);
            EXPECT_EQ(door(w).counter, 1); EXPECT_EQ(w.played("klippKabel"), 1u); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"hanglockgarage", "hanglockKey", "NeedhangLockKeyText", false, [](Items& w) {
            // The garage lock reports to the UseRay on DoorRay and leaves the exit door's counter
            // at 0, where the hanglock above raises it to 1.
            EXPECT_TRUE(dynamic(w, "Target")); EXPECT_TRUE(on<game::UseRay>(w, "DoorRay").garageportLock);
            EXPECT_EQ(door(w).counter, 0); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"phpadlock", "playhouseKey", "NeedplayhouseKeyText", false, [](Items& w) {
            // The padlock frees the door by giving it the tag innerdoorClosed.
            EXPECT_TRUE(dynamic(w, "Target")); EXPECT_EQ(w.t.find("playhouseDoor")->tag(), "innerdoorClosed");
            EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"dpadlock", "padlockCode", "NeedpadlockCodeText", false, [](Items& w) {
            EXPECT_TRUE(dynamic(w, "Target")); EXPECT_TRUE(playing(w, "DdoorLock", "DlockAnim"));
            EXPECT_TRUE(door(w).DpadlockBort); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"batteryholder", "battery", "NeedbatteryText", true, [](Items& w) {
            // Its failed use is the one that shows as a clip, BattSpakNotOK on batterySpak, and
            // not as a sound.
            EXPECT_TRUE(playing(w, "Target", "BatteryLockOpen")); EXPECT_TRUE(door(w).batteryLockOk);
            EXPECT_TRUE(playing(w, "batterySpak", "BattSpakOK")); EXPECT_TRUE(on(w, "batteryOnPlace"));
            EXPECT_EQ(w.played("placeBattery"), 1u); EXPECT_EQ(w.target->tag(), "Untagged"); }, "BattSpakNotOK"},
        {"safedoor", "safeKey", "NeedsafeKeyText", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "safeDoorOpen")); EXPECT_EQ(w.played("safeDoorOpen"), 1u);
            EXPECT_EQ(w.target->tag(), "Untagged"); }, "safeDoordoorLocked"},
        {"vapenskopdoor", "weaponKey", "NeedweaponKeyText", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "VapenDoorOpen")); EXPECT_EQ(w.played("vapenDoorOpen"), 1u);
            EXPECT_EQ(w.target->tag(), "Untagged"); }, "safeDoordoorLocked"},
        {"screw1", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "Screw1Open")); EXPECT_TRUE(on<game::ScrewPlate>(w, "Plate").skruv1);
            EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"screw2", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "Screw2Open")); EXPECT_TRUE(on<game::ScrewPlate>(w, "Plate").skruv2); }},
        {"camera", "hammare", "NeedhammerText", false, [](Items& w) {
            // This is the case with the player outside the cell. The test with playerInPrison set,
            // further down, expects the trigger and the bars to stay as they were.
            EXPECT_FALSE(on(w, "kamera")); EXPECT_TRUE(on(w, "kameraBroken")); EXPECT_FALSE(on(w, "kameraSeeTrigger"));
            EXPECT_TRUE(w.t.find("galler")->getComponent<engine::Collider>()->enabled());
            EXPECT_FALSE(on(w, "gallerColliders")); EXPECT_EQ(w.played("hitCam"), 1u); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"giljocutarea", "melon", "cutThingsHereText", true, [](Items& w) {
            EXPECT_FALSE(on(w, "giljoCutArea")); EXPECT_TRUE(on(w, "melonInPlace"));
            EXPECT_TRUE(on<game::GuillotineTrigger>(w, "Giljotin").meloninPlace); EXPECT_EQ(w.played("placeMelon"), 1u);
            EXPECT_FALSE(w.shown("HUD/MittenRing")); }},
        {"stortkugg", "kugg1", "SomethingMissingHereText", true, [](Items& w) {
            // One cogwheel is not enough: the hatch must still be shut here.
            EXPECT_TRUE(on(w, "kugg1inPlace")); EXPECT_TRUE(w.ray->kugg1OK); EXPECT_FALSE(playing(w, "playHouseLucka", "openToyLock"));
            EXPECT_EQ(w.played("placebrunnsvev"), 1u); }},
        {"brunn", "brunnsvev", "NeedWinchhandleText", true, [](Items& w) {
            EXPECT_TRUE(on(w, "brunnsvevInPlace")); EXPECT_TRUE(on<game::WellCrank>(w, "Well").vevInPlace);
            // The row looks at the collider of the place, which must be off after the use, and not
            // at its tag.
            EXPECT_FALSE(w.target->getComponent<engine::Collider>()->enabled()); EXPECT_FALSE(w.shown("HUD/PickUpButton")); }},
        {"screwout1", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "ELscrew")); EXPECT_TRUE(on<game::OutdoorScrewPlate>(w, "PlateOutside").skruv1); }},
        {"screwout2", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(on<game::OutdoorScrewPlate>(w, "PlateOutside").skruv2); }},
        {"screwout3", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(on<game::OutdoorScrewPlate>(w, "PlateOutside").skruv3); }},
        {"screwout4", "screwdriver", "NeedscrewdriverText", false, [](Items& w) {
            EXPECT_TRUE(on<game::OutdoorScrewPlate>(w, "PlateOutside").skruv4); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"topplocksskruv", "wrench", "NeedWrenchText", false, [](Items& w) {
            EXPECT_EQ(car(w).topplocksskruvar, 1); EXPECT_EQ(w.t.find("Target"), nullptr); EXPECT_EQ(w.played("skruva"), 1u); }},
        {"topplockPlace", "topplock", "NeedEnginePartText", true, [](Items& w) {
            EXPECT_TRUE(car(w).topplockOK); EXPECT_TRUE(on(w, "topplockInPlace")); EXPECT_EQ(w.t.find("Target"), nullptr);
            EXPECT_EQ(w.played("drarIspak"), 1u); }},
        {"carbatteryPlace", "carbattery", "NeedCarBatteryText", true, [](Items& w) {
            EXPECT_TRUE(car(w).batteryOK); EXPECT_TRUE(on(w, "carbatteryInPlace")); EXPECT_EQ(w.t.find("Target"), nullptr); }},
        {"fueltankPlace", "gascan", "NeedGasolineText", false, [](Items& w) {
            // The press is taken, yet the place stays and the can remains in hand.
            EXPECT_NE(w.t.find("Target"), nullptr); EXPECT_FALSE(w.ray->pickUp); }},
        {"sparkplugPlace", "sparkplug", "NeedSparkPlugText", true, [](Items& w) {
            EXPECT_TRUE(car(w).sparkplugOK); EXPECT_TRUE(on(w, "sparkPlugInPlace")); EXPECT_FALSE(on(w, "sparkPlugCable"));
            // The tag stays after the use, unlike at most places that use up their item.
            EXPECT_EQ(w.target->tag(), "sparkplugPlace"); }},
        {"platevind", "meat", "emptyPlateText", true, [](Items& w) {
            EXPECT_TRUE(on<game::AtticSpider>(w, "Spider").foodTime); EXPECT_EQ(w.played("meatPlate"), 1u);
            EXPECT_TRUE(on(w, "meatOnPlate")); EXPECT_FALSE(on(w, "spiderTrigger")); EXPECT_EQ(w.t.find("Target"), nullptr); }},
        {"vind2lock", "specialkey", "NeedSpecialKeyText", true, [](Items& w) {
            EXPECT_TRUE(playing(w, "specialkeyLock", "vind2LockOpen")); EXPECT_TRUE(playing(w, "specialkeyDoor", "vind2DoorOpen"));
            EXPECT_EQ(w.played("vind2Lockopen"), 1u); EXPECT_EQ(w.played("vind2Dooropen"), 1u);
            EXPECT_TRUE(on(w, "specialkeyInPlace")); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"bookplace", "book", "MaybePutSomethingHereText", true, [](Items& w) {
            EXPECT_TRUE(playing(w, "secretWall", "fakeWallMove")); EXPECT_TRUE(on(w, "bookInPlace"));
            EXPECT_TRUE(w.t.find("GameController")->getComponent<game::DayController>()->oriskaMomAppeard);
            EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"spak", "", "", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "Spak")); EXPECT_TRUE(door(w).extremeLockOk); EXPECT_FALSE(on(w, "extremeLockOn"));
            EXPECT_TRUE(on(w, "extremeLockOff")); EXPECT_EQ(w.played("drarIspak"), 1u); EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"lockmotor", "", "", false, [](Items& w) { EXPECT_TRUE(w.text("NeedFindSwitchText")); }},
        {"remoteLock", "remote", "NeedRemoteControlText", false, [](Items& w) {
            // The try without the remote goes as in other rows: the text shows and the press is
            // taken. Only with the remote in hand does the press stay pending.
            EXPECT_TRUE(w.ray->pickUp) << "the remote acts through its own button: the press waits"; }},
        {"birdseedplate", "birdSeed", "emptyBowlText", false, [](Items& w) {
            EXPECT_TRUE(on<game::CagedCrow>(w, "Crow").CrowStartEat); EXPECT_EQ(w.played("fillSeed"), 1u);
            EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"sprint1", "", "", false, [](Items& w) {
            EXPECT_TRUE(playing(w, "Target", "sprintAnim")); EXPECT_TRUE(on<game::PrisonCellDoor>(w, "PrisonDoor").sprint1Bort);
            EXPECT_EQ(w.target->tag(), "Untagged"); }},
        {"sprint2", "", "", false, [](Items& w) {
            // Each pin sets its own flag, so pulling the second alone must not count as the first.
            EXPECT_TRUE(on<game::PrisonCellDoor>(w, "PrisonDoor").sprint2Bort); EXPECT_FALSE(on<game::PrisonCellDoor>(w, "PrisonDoor").sprint1Bort); }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // The row lockmotor shows a text but gives it as its effect, not as its message: a message
        // is expected to be absent after the use, which would contradict it.
        if (*row.message) {
            Items w;
            w.target->setTag(row.tag);
            // The ray needs a step to see the new tag; the ring is checked before the press so
            // that it is the look alone that shows it.
            w.t.step();
            EXPECT_TRUE(w.shown("HUD/MittenRing"));
            w.pressNow();
            w.t.step();
            EXPECT_TRUE(w.text(row.message)) << "without the item";
            // The failed press is used up too. Left pending, it would act on the next thing in
            // view.
            EXPECT_FALSE(w.ray->pickUp);
            if (*row.failClip) {
                EXPECT_TRUE(w.played(row.failClip) == 1 || playing(w, "batterySpak", row.failClip)) << row.failClip;
            }
        }
        Items w;
        w.target->setTag(row.tag);
        std::string have;
        // Finds the inventory flag by its name: "have" plus the model, with the first letter in
        // either case. For "hammare", haveHammare fits: 'H' and 'h' agree when lowered, and
        // "ammare" equals the rest. An empty model must not get here, since substr(1) of an empty
        // string throws.
        if (*row.model) {
            for (const auto& f : static_cast<const engine::ClassInfoBase*>(w.inv->classInfo())->fields())
                if (f.name.rfind("have", 0) == 0 && f.name.size() > 4 &&
                    std::tolower(static_cast<unsigned char>(f.name[4])) ==
                        std::tolower(static_cast<unsigned char>(row.model[0])) &&
                    f.name.substr(5) == std::string(row.model).substr(1))
                    have = f.name;
            // Without a flag the checks below would mean nothing. The assertion leaves the whole
            // test, so the rows after this one are not run.
            ASSERT_FALSE(have.empty()) << row.model;
            // The flag, the model in the hand and the drop button are set together to stand for a
            // held item; the drop button must be on beforehand, or finding it hidden later would
            // prove nothing.
            w.setHave(have);
            w.t.path(std::string("Hand/") + row.model)->setActive(true);
            w.t.path("HUD/DropObjectButton")->setActive(true);
        }
        // Done for every row for the sake of bluekabelvind, whose effect checks that the fan has
        // stopped.
        w.t.find("fan")->getComponent<engine::Animation>()->play("FanSpinn");
        w.t.step();
        // Over the fuel tank only the ring shows.
        if (std::string(row.tag) != "fueltankPlace") {
            EXPECT_TRUE(w.shown("HUD/PickUpButton"));
        }
        w.pressNow();
        w.t.step();
        row.effect(w);
        if (*row.model) {
            // Flag and hand model have to agree: both false after the battery is placed, both true
            // after the hammer is used.
            EXPECT_EQ(w.inv->classInfo()->field(have)->write(w.inv), !row.usedUp);
            EXPECT_EQ(w.held(row.model), !row.usedUp);
            if (row.usedUp) {
                EXPECT_FALSE(w.shown("HUD/DropObjectButton"));
            }
        }
        // With the item in hand the hint must stay away; rows without a message have nothing to
        // look for.
        if (*row.message && std::string(row.tag) != "remoteLock") {
            EXPECT_FALSE(w.text(row.message)) << "nothing missing";
        }
    }
}

namespace {
// Copies the target as it is at the time of the call, so call it before a use changes the target.
// The new name keeps find("Target") on the first one.
GameObject* secondTarget(Items& w, const std::string& tag, engine::Vec3 at) {
    GameObject* o = w.t.world->instantiate(*w.target, at, engine::Quat(1, 0, 0, 0));
    o->setTag(tag);
    o->setName("Target2");
    return o;
}
// Sets the flag and the model only. The drop button stays as it was, which the tests using this do
// not look at.
void holdHammer(Items& w) {
    w.setHave("haveHammare");
    w.t.path("Hand/hammare")->setActive(true);
}
}  // namespace

TEST(TargetTable, TheFirstPlankSwingsLooseAndOnlyTheOtherCountsAsTheSecond) {
    Items w;
    holdHammer(w);
    w.target->setTag("planka");
    // Equal x and z put it at 45 degrees, where look(45) turns later. It is copied before the
    // first press, so it does not inherit a hinge from the loosened plank.
    GameObject* other = secondTarget(w, "planka", {1.5f, 1, 1.5f});
    w.t.step();
    w.pressNow();
    w.t.step();
    EXPECT_TRUE(door(w).planka1Bort);
    EXPECT_FALSE(door(w).planka2Bort);
    EXPECT_TRUE(dynamic(w, "Target"));
    EXPECT_NE(w.target->getComponent<engine::HingeJoint>(), nullptr) << "it hangs from its nail";
    EXPECT_EQ(w.target->tag(), "Untagged") << "so that it does not count again";
    // Another press at the loosened plank does nothing more.
    w.pressNow();
    // The view has not moved, so this press meets the same plank. Were it still tagged planka, it
    // would pass for the second.
    w.t.step();
    EXPECT_FALSE(door(w).planka2Bort);
    // The second plank comes off its nail and falls.
    w.look(45);
    // A step between turning and pressing lets the ray find the other plank first.
    w.t.step();
    w.pressNow();
    w.t.step(2);
    EXPECT_TRUE(door(w).planka2Bort);
    // The two planks together add one to the counter, not one each.
    EXPECT_EQ(door(w).counter, 1);
    EXPECT_EQ(other->getComponent<engine::HingeJoint>(), nullptr);
    EXPECT_FALSE(other->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_EQ(other->tag(), "Untagged");
    // One sound for each plank; the press in between made none.
    EXPECT_EQ(w.played("taBortPlanka"), 2u);
}

TEST(TargetTable, TheSecondCogwheelOpensTheHatchWhicheverCameFirst) {
    for (bool oneFirst : {true, false}) {
        SCOPED_TRACE(oneFirst ? "cogwheel 1 first" : "cogwheel 2 first");
        Items w;
        w.target->setTag("stortkugg");
        // With oneFirst the order is kugg1, kugg2, otherwise the reverse. Both go to the same
        // target.
        const char* order[] = {oneFirst ? "kugg1" : "kugg2", oneFirst ? "kugg2" : "kugg1"};
        for (int k = 0; k < 2; ++k) {
            w.setHave(std::string("have") + order[k]);
            w.t.step();
            w.pressNow();
            w.t.step();
            EXPECT_TRUE(on(w, (std::string(order[k]) + "inPlace").c_str()));
            EXPECT_TRUE(w.have().empty()) << "used up";
            EXPECT_EQ(playing(w, "playHouseLucka", "openToyLock"), k == 1);
            // The tag has to outlast the first cogwheel, or the second could not be placed; after
            // the second the place is closed.
            EXPECT_EQ(w.target->tag(), k == 1 ? "Untagged" : "stortkugg");
        }
    }
}

TEST(TargetTable, TheBookSendsHexlaBackUnlessSheLiesKnockedOutOrBlinded) {
    // The first entry sets no flag and is the awake case. Each other entry is set alone, so each
    // must be enough to keep her from being sent back.
    const char* flags[] = {"", "hitByArrow", "hitByPepper", "freeze", "bastuKilled", "hitByGun", "hitByCar"};
    for (const char* flag : flags) {
        SCOPED_TRACE(*flag ? flag : "awake");
        Items w;
        auto* ai = w.t.find("HexlaParent")->getComponent<game::EnemyAIHexla>();
        if (*flag) Items::setField(*ai, flag, true);
        // Puts her well away from (10, 0, 10), the spot she is sent to: about 9.9 units, so that
        // being there afterwards can only come from the book.
        w.t.find("HexlaParent")->transform().setPosition({3, 0, 3});
        w.target->setTag("bookplace");
        w.setHave("havebook");
        w.t.step();
        w.pressNow();
        w.t.step();
        engine::Vec3 at = w.t.find("HexlaParent")->transform().position();
        // Compares two truths: she is at that spot exactly when no flag was set. For a flagged
        // Hexla it says only that she is not there.
        EXPECT_EQ(glm::distance(at, engine::Vec3(10, 0, 10)) < 1e-3f, !*flag);
        EXPECT_TRUE(w.t.find("HexlaParent")->activeSelf());
        // The day's flag and the moving wall do not depend on her state.
        EXPECT_TRUE(w.t.find("GameController")->getComponent<game::DayController>()->oriskaMomAppeard);
        EXPECT_TRUE(playing(w, "secretWall", "fakeWallMove"));
    }
}

TEST(TargetTable, APressAtTheRemotesLockWaitsForTheNextItemWithTheRemoteInHand) {
    Items w;
    w.loose("remotecontrol");
    w.t.step();
    // The remote is really picked up here instead of being set by hand, so that the button for
    // using it comes on as well.
    w.press();
    w.t.step();
    ASSERT_TRUE(testing_support::field<bool>(*w.inv, "haveremote"));
    EXPECT_TRUE(w.shown("HUD/UseRemoteButton"));
    GameObject* lock = secondTarget(w, "remoteLock", {0, 1, 2});
    w.t.step();
    w.pressNow();
    // Several steps, to show that the press is kept and not merely late.
    w.t.step(3);
    EXPECT_TRUE(w.ray->pickUp);
    lock->setTag("Untagged");
    // Takes the lock out of the ray's way, so that the hammer is the next thing it meets.
    lock->transform().setPosition({0, -30, 0});
    w.loose("hammer");
    // No new press is made: the one from the lock is still pending and takes the hammer.
    w.t.step();
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "haveHammare")) << "taken with the press made at the lock";
    // Taking the hammer puts the remote down as a loose copy, and its button goes with it.
    EXPECT_NE(w.copyOf("remote"), nullptr);
    EXPECT_FALSE(w.shown("HUD/UseRemoteButton"));
}

TEST(TargetTable, TheEmptyFrameSaysPiecesAreMissingUntilAllHangThere) {
    Items w;
    w.target->setTag("tavelbitar");
    w.t.step();
    // Sets up a text already on show with its timer partly run, so that a restart of the timer or
    // a clearing of the other texts would be noticed.
    w.ray->textTimer = 1.5f;
    w.ray->textTimerOnOff = true;
    w.t.path("HUD/Texts/NeedhammerText")->setActive(true);
    w.pressNow();
    w.t.step();
    EXPECT_TRUE(w.text("missinTavelbitarText"));
    EXPECT_TRUE(w.text("NeedhammerText")) << "the other texts stay";
    EXPECT_GT(w.ray->textTimer, 1.5f) << "the timer runs on";
    EXPECT_FALSE(w.ray->pickUp);
    // With all pieces in place the frame stops being a place to use: neither button nor ring, and
    // a press there is no longer taken.
    w.t.find("GameController")->getComponent<game::DayController>()->allaTavelbitarOnPlace = true;
    w.t.step();
    EXPECT_FALSE(w.shown("HUD/PickUpButton"));
    EXPECT_FALSE(w.shown("HUD/MittenRing"));
    w.pressNow();
    w.t.step(2);
    EXPECT_TRUE(w.ray->pickUp) << "the press waits";
}

TEST(TargetTable, TheShutCellDoorSwallowsPressesAndTheSmallLockedDoorKeepsTheRing) {
    Items w;
    w.target->setTag("prisondoorlocked");
    // Both are switched on by hand, so the checks can tell what the ray turns off from what it
    // leaves alone.
    w.t.path("HUD/PickUpButton")->setActive(true);
    w.t.path("HUD/MittenRing")->setActive(true);
    w.pressNow();
    w.t.step();
    EXPECT_FALSE(w.ray->pickUp);
    EXPECT_FALSE(w.shown("HUD/MittenRing"));
    EXPECT_TRUE(w.shown("HUD/PickUpButton")) << "the button keeps its state";
    w.target->setTag("smalldoorLocked");
    // The shut cell door has just hidden the ring, so it is switched on again; here it is the
    // button and the text that must go.
    w.t.path("HUD/MittenRing")->setActive(true);
    w.t.path("HUD/Texts/RemoteControlText")->setActive(true);
    w.t.step();
    EXPECT_FALSE(w.shown("HUD/PickUpButton"));
    EXPECT_FALSE(w.text("RemoteControlText"));
    EXPECT_TRUE(w.shown("HUD/MittenRing"));
}

TEST(TargetTable, OverTheFuelTankOnlyTheRingShowsAndAPressWithoutTheCanSaysSo) {
    Items w;
    // The button keeps what the frame before left it: hidden after a bare view, shown after an item.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "after an item" : "after a bare view");
        w.target->setTag(before ? "hammer" : "Untagged");
        w.t.step();
        // Asserted, because the check over the tank compares with this very state.
        ASSERT_EQ(w.shown("HUD/PickUpButton"), before);
        w.target->setTag("fueltankPlace");
        // Three steps, since a single one could miss a button that changes a frame later.
        w.t.step(3);
        EXPECT_EQ(w.shown("HUD/PickUpButton"), before);
        EXPECT_TRUE(w.shown("HUD/MittenRing"));
    }
    // A press that waited while the button was hidden is acted on there: the can is missing.
    w.target->setTag("Untagged");
    // The loop ended with the button shown; this step over a bare surface hides it and makes sure
    // that the press comes while it is hidden.
    w.t.step();
    w.pressNow();
    w.t.step();
    EXPECT_TRUE(w.ray->pickUp) << "pending over a bare surface";
    w.target->setTag("fueltankPlace");
    w.t.step();
    EXPECT_FALSE(w.ray->pickUp);
    EXPECT_TRUE(w.text("NeedGasolineText"));
}

TEST(TargetTable, ACameraBrokenAfterItShutThePlayerInLeavesTheCellAsItIs) {
    Items w;
    holdHammer(w);
    // Must be set before the press. Compare the camera row of the table, where the same blow
    // switches off the trigger and gallerColliders and turns the collider of galler on.
    w.ray->playerInPrison = true;
    w.target->setTag("camera");
    w.t.step();
    w.pressNow();
    w.t.step();
    EXPECT_TRUE(on(w, "kameraBroken"));
    EXPECT_TRUE(on(w, "kameraSeeTrigger"));
    EXPECT_FALSE(w.t.find("galler")->getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(on(w, "gallerColliders"));
}

TEST(TargetTable, TheMelonHintShowsAtTheFirstPickUpOnly) {
    Items w;
    // Both rounds share one fixture, as the memory of the first pick-up is what is tested.
    for (int k = 0; k < 2; ++k) {
        w.loose("melon");
        w.t.step();
        w.press();
        w.t.step();
        ASSERT_TRUE(testing_support::field<bool>(*w.inv, "havemelon"));
        EXPECT_EQ(w.text("somethingInsideMelonText"), k == 0);
        // Long enough for the hint to go out by itself, so that the second round starts without
        // it.
        w.t.stepSeconds(2.2f);
        EXPECT_FALSE(w.text("somethingInsideMelonText"));
        // Empties the hand, so that the second melon is again a plain pick-up.
        w.pressDrop();
        w.t.step();
        // The dropped copy goes out of the ray's way: the next melon is a fresh one.
        w.t.world->destroy(w.copyOf("melon"));
        w.t.step();
    }
}
