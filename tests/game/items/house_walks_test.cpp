// Walks in the house as shipped: the driver brings the player to an item, a drag on the view
// turns it there, and clicks on the HUD's buttons by path take the item and use it. Each step
// is in the trace: the drives and looks, the clicks, the watched flags, the sounds.

#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/rigid_body.h"
#include "game/day/CaptureSequences.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/CheckExitDoor.h"
#include "tests/game/items/house_items.h"
#include "tests/support/fields.h"

using namespace items_test;

namespace {
const char* const kPick = "HUD/PickUpButton";

// Picks up the object by name: walks to it, looks at it, checks the prompt and clicks.
void pickUp(House& h, const std::string& name, const std::string& nameText) {
    engine::GameObject* item = h.w().find(name);
    ASSERT_NE(item, nullptr) << name;
    ASSERT_TRUE(h.walkTo(*item)) << h.failure;
    ASSERT_TRUE(h.lookAt(*item)) << h.failure;
    h.step();
    EXPECT_TRUE(h.shown(kPick)) << "the pick-up button at " << name;
    EXPECT_TRUE(h.shown("HUD/ItemTexts/" + nameText));
    h.click(kPick);
    h.step();
}

size_t count(const std::vector<nlohmann::json>& events, const std::string& key, const nlohmann::json& value) {
    size_t n = 0;
    for (auto& e : events)
        if (e[key] == value) ++n;
    return n;
}
}  // namespace

TEST(HouseWalks, TheHammerTakesBothPlanksOffTheFrontDoorWhichStillWantsItsKey) {
    House h(1, {"GameController.InventoryController.haveHammare", "GameController.CheckExitDoor.planka1Bort",
                "GameController.CheckExitDoor.planka2Bort", "GameController.CheckExitDoor.counter"});
    pickUp(h, "Hammer", "hammerText");
    ASSERT_TRUE(testing_support::field<bool>(*h.inventory(), "haveHammare"));
    EXPECT_TRUE(h.shown("Player/Hand/Hammer"));
    EXPECT_TRUE(h.shown("HUD/DropButtonHolder/DropObjectButton"));

    ASSERT_TRUE(h.walkTo(*h.w().find("Planka1"))) << h.failure;
    auto* exit = h.w().find("GameController")->getComponent<game::CheckExitDoor>();
    const char* planks[] = {"Planka1", "Planka2"};
    std::vector<float> nailedAt;
    for (const char* name : planks) {
        SCOPED_TRACE(name);
        engine::GameObject* plank = h.w().find(name);
        ASSERT_NE(plank, nullptr);
        nailedAt.push_back(plank->transform().position().y);
        ASSERT_TRUE(h.lookAt(*plank)) << h.failure;
        h.step();
        EXPECT_TRUE(h.shown(kPick));
        h.click(kPick);
        h.step();
        EXPECT_EQ(plank->tag(), "Untagged");
        EXPECT_FALSE(plank->getComponent<engine::RigidBody>()->isKinematic());
    }
    EXPECT_TRUE(exit->planka1Bort);
    EXPECT_TRUE(exit->planka2Bort);
    EXPECT_EQ(exit->counter, 1.0f);
    EXPECT_TRUE(testing_support::field<bool>(*h.inventory(), "haveHammare")) << "the hammer stays in hand";
    h.step(120);
    // The first hangs from its nail, the second is down at the foot of the door.
    EXPECT_LT(h.w().find("Planka1")->transform().position().y, nailedAt[0] - 0.2f);
    EXPECT_LT(h.w().find("Planka2")->transform().position().y, nailedAt[1] - 1.5f);

    // The door behind them is bare now but still shut: without its key a press there rattles it
    // and says what is missing (its opening, with the key and every lock off, is the door's own).
    engine::GameObject* frontDoor = h.w().findPath("House/GroundFloor/FrontDoor");
    ASSERT_NE(frontDoor, nullptr);
    ASSERT_EQ(frontDoor->tag(), "exitdoor");
    ASSERT_TRUE(h.lookAtPoint({8.4f, 2.7f, 0.0f})) << h.failure;
    h.step();
    EXPECT_TRUE(h.shown(kPick)) << "the ray rests on the door";
    h.click(kPick);
    h.step();
    EXPECT_TRUE(h.shown("HUD/MessageTexts/NeedHusnyckelText"));
    EXPECT_EQ(frontDoor->tag(), "exitdoor");

    // The trace: two walks and four looks that ended well, four clicks of the pick-up button,
    // the flags as they turned, the pick-up sound, the two planks coming off and the door's rattle.
    EXPECT_EQ(count(h.events("drive"), "state", "arrived"), 2u);
    EXPECT_EQ(count(h.events("look"), "state", "done"), 4u);
    EXPECT_EQ(count(h.events("ui", "object", kPick), "event", "click"), 4u);
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "doorLocked"), 1u);
    for (const char* flag : {"haveHammare", "planka1Bort", "planka2Bort"}) {
        bool turned = false;
        for (auto& e : h.events("watch"))
            if (e["path"].get<std::string>().ends_with(flag) && e["value"] == true) turned = true;
        EXPECT_TRUE(turned) << flag;
    }
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "plockaUppObject"), 1u);
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "taBortPlanka"), 2u);
}

TEST(HouseWalks, TheKeyOfTheHangingLockOpensItAndTheBarDropsOffTheDoor) {
    House h(1, {"GameController.InventoryController.havehanglockKey", "GameController.CheckExitDoor.hangLockBort",
                "HUD/MessageTexts/NeedhangLockKeyText"});
    engine::GameObject* lock = h.w().find("HangLock");
    engine::GameObject* bar = h.w().find("Bom");
    ASSERT_NE(lock, nullptr);
    // Without the key the lock holds, and says so for 2 s.
    ASSERT_TRUE(h.walkTo(*lock)) << h.failure;
    ASSERT_TRUE(h.lookAt(*lock)) << h.failure;
    h.click(kPick);
    h.step();
    EXPECT_TRUE(h.shown("HUD/MessageTexts/NeedhangLockKeyText"));
    h.step(130);
    EXPECT_FALSE(h.shown("HUD/MessageTexts/NeedhangLockKeyText"));
    EXPECT_EQ(lock->tag(), "hanglock");

    pickUp(h, "HangLockKey", "hangLockKeyText");
    ASSERT_TRUE(testing_support::field<bool>(*h.inventory(), "havehanglockKey"));
    ASSERT_TRUE(h.walkTo(*lock)) << h.failure;
    ASSERT_TRUE(h.lookAt(*lock)) << h.failure;
    h.click(kPick);
    h.step();
    auto* exit = h.w().find("GameController")->getComponent<game::CheckExitDoor>();
    EXPECT_TRUE(exit->hangLockBort);
    EXPECT_EQ(exit->counter, 1.0f);
    EXPECT_EQ(lock->tag(), "Untagged");
    EXPECT_TRUE(testing_support::field<bool>(*h.inventory(), "havehanglockKey")) << "the key stays in hand";
    float lockAt = lock->transform().position().y, barAt = bar->transform().position().y;
    h.step(90);
    EXPECT_LT(lock->transform().position().y, lockAt - 1.0f) << "the lock drops";
    // Where the bar comes to rest against the door's foot shifts by a few centimetres with the
    // order the house's bodies are stepped in: it is off the door once it is most of a metre down.
    EXPECT_LT(bar->transform().position().y, barAt - 0.8f) << "and the bar with it";

    EXPECT_EQ(count(h.events("ui", "object", kPick), "event", "click"), 3u);
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "plockaUppNyckel"), 1u);
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "klippKabel"), 1u);
    bool opened = false;
    for (auto& e : h.events("watch"))
        if (e["path"] == "GameController.CheckExitDoor.hangLockBort" && e["value"] == true) opened = true;
    EXPECT_TRUE(opened);
    EXPECT_EQ(h.events("active", "object", "HUD/MessageTexts/NeedhangLockKeyText").size(), 2u)
        << "the text shown, then hidden";
}

TEST(HouseWalks, AnItemDroppedOnTheFloorIsHeardAndACaughtPlayerLosesTheItemInHand) {
    House h(1, {"HexlaParent.EnemyAIHexla.hexlaHearObject"});
    // The creaking boards of Normal are heard as well; the walk to the hammer would cross one.
    h.w().find("CreakingFloor")->setActive(false);
    pickUp(h, "Hammer", "hammerText");
    ASSERT_TRUE(testing_support::field<bool>(*h.inventory(), "haveHammare"));
    auto* hexla = h.w().find("HexlaParent")->getComponent<game::EnemyAIHexla>();
    ASSERT_FALSE(testing_support::field<bool>(*hexla, "hexlaHearObject"));
    // Away from the sofa, over the bare floor of the living room.
    engine::Vec3 feet = h.player()->transform().position();
    ASSERT_TRUE(h.lookAtPoint({4.5f, 1.5f, feet.z})) << h.failure;
    h.click("HUD/DropButtonHolder/DropObjectButton");
    EXPECT_FALSE(testing_support::field<bool>(*h.inventory(), "haveHammare"));
    engine::GameObject* dropped = h.w().find("HammerDrop(Clone)");
    ASSERT_NE(dropped, nullptr);
    h.step(90);
    EXPECT_LT(dropped->transform().position().y - h.player()->transform().position().y, 0.2f) << "on the floor";
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "hexlaHearObject")) << "the drop is heard";
    engine::GameObject* marker = h.w().find("TempNavObjects(Clone)");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(marker->transform().position(), dropped->transform().position()), 1.0f);
    EXPECT_EQ(count(h.events("sound", "event", "start"), "clip", "itemDrop"), 1u);

    // Caught with the pliers in hand: they fall where the player stands.
    pickUp(h, "Pliers", "AvbitarTongText");
    ASSERT_TRUE(testing_support::field<bool>(*h.inventory(), "haveAvbitare"));
    testing_support::setField(*h.player()->getComponent<game::CaptureSequences>(), "hexlaTakePlayer", true);
    h.step(3);
    EXPECT_FALSE(testing_support::field<bool>(*h.inventory(), "haveAvbitare"));
    EXPECT_NE(h.w().find("PliersDrop(Clone)"), nullptr);
    EXPECT_TRUE(h.ray()->playerTaken);
    EXPECT_FALSE(h.shown(kPick));
}
