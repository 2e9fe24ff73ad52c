// The hazard zones and set pieces of the house in a small room: the sauna zone and its steam, the
// sauna bar knocked off, the can of petrol and its blast, the duct and the hole the player crawls
// into, the floor that gives way, the bats, the floor markers and the drawer rider. The zones are
// told of the colliders a physics step would report; the hole and the drawer run through it.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/day/CaptureSequences.h"
#include "game/house/BatsRelease.h"
#include "game/house/BlastZone.h"
#include "game/house/DrawerRider.h"
#include "game/house/DuctCrawlSpace.h"
#include "game/house/ExplodingCan.h"
#include "game/house/FloorMarker.h"
#include "game/house/HoleCrawlSpace.h"
#include "game/house/SaunaBarKnockOff.h"
#include "game/house/SaunaSteamZone.h"
#include "game/house/SaunaZone.h"
#include "game/items/CollapsingFloor.h"
#include "game/items/PlankHoleZone.h"
#include "game/player/PlayerFloorRecord.h"
#include "tests/game/items/traps_fixture.h"
#include "tests/support/fields.h"

using namespace traps_test;
using namespace testing_support;

namespace {

const char* kHazards = R"([
  {"name": "Sauna", "components": [{"type": "BastuTrigger", "hexla": "HexlaParent"}]},
  {"name": "Steam"},
  {"name": "SteamOn", "components": [{"type": "TriggerBastuOn", "bastuSteam": "Steam"}]},
  {"name": "SteamOff", "components": [{"type": "TriggerBastuOff", "bastuSteam": "Steam"}]},
  {"name": "Bar", "tag": "bastubomNere", "position": [20, 1, 20], "components": [
    {"type": "BoxCollider", "size": [1.5, 0.1, 0.1]}, {"type": "Rigidbody", "isKinematic": true},
    {"type": "AudioSource"}, {"type": "bomDestroyTrigger", "taBortPlanka": "knock", "hexla": "HexlaParent"}]},
  {"name": "Can", "position": [10, 0.2, 0], "components": [{"type": "MeshRenderer", "shape": "box"},
    {"type": "explode", "explosion": "Blast", "parent": "Can"}]},
  {"name": "Blast", "active": false, "position": [10, 0.5, 0], "components": [{"type": "explodeTrigger"}]},
  {"name": "Duct", "components": [{"type": "crawlVentilTrumma", "hexla": "HexlaParent",
    "hexlaEyes": "HexlaParent/HexlaEyes", "crouchButton": "HUD/CrouchButtonParent"}]},
  {"name": "Hole", "position": [0, 1, -10], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]},
    {"type": "crawlHoleTrigger", "hexla": "HexlaParent", "crouchButton": "HUD/CrouchButtonParent"}]},
  {"name": "PlankZone", "components": [{"type": "placePlanka"}]},
  {"name": "RottenFloor", "children": [
    {"name": "Bit1", "position": [-8, 3, 0], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
    {"name": "Bit2", "position": [-7, 3, 0], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
    {"name": "Bit3", "position": [-8, 3, 1], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
    {"name": "Bit4", "position": [-7, 3, 1], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
    {"name": "GiveWay", "components": [{"type": "triggerFallFloor", "bit1": "RottenFloor/Bit1", "bit2": "RottenFloor/Bit2",
      "bit3": "RottenFloor/Bit3", "bit4": "RottenFloor/Bit4", "soundHolder": "SoundEffects",
      "placePlankTrigger": "PlankZone"}]}]},
  {"name": "Bats", "active": false},
  {"name": "BatsHolder", "children": [{"name": "BatsZone", "components": [
    {"type": "resetFloorTrigger", "bats": "Bats", "triggerHolder": "BatsHolder"}]}]},
  {"name": "Floor1", "components": [{"type": "floor1Trigger", "gameController": "GameController"}]},
  {"name": "Floor2", "components": [{"type": "floor2Trigger", "gameController": "GameController"}]},
  {"name": "Floor3", "components": [{"type": "floor3Trigger", "gameController": "GameController"}]},
  {"name": "Chest", "position": [-5, 0, -5], "children": [{"name": "Drawer", "children": [{"name": "ByroLoda",
    "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 0.2, 0.5]}]}]}]},
  {"name": "LowTrap", "position": [0, 0, 8], "components": [{"type": "BoxCollider", "size": [0.6, 0.2, 0.6], "center": [0, 0.1, 0]},
    {"type": "BoxCollider", "isTrigger": true, "size": [1.0, 0.6, 1.0], "center": [0, 0.3, 0]},
    {"type": "ignoreCollider", "trap": "LowTrap"}]},
  {"name": "LowStep", "position": [3, 0, 8], "components": [{"type": "BoxCollider", "size": [0.6, 0.2, 0.6], "center": [0, 0.1, 0]}]},
  {"name": "Letters", "position": [-5, 0.05, -5], "rotation": [0, 30, 0], "scale": [0.2, 0.02, 0.3], "components": [
    {"type": "BoxCollider", "isTrigger": true}, {"type": "objectIsMoving"}]}
])";

struct Hazards : ::testing::Test {
    Room r{json::parse(kHazards)};
    template <class T>
    T* on(const char* path) {
        return r.path(path)->getComponent<T>();
    }
};

// Hexla in the sauna is in it; out again she is out only while the bar is up, and her heat's
// clocks are set again to 15 and 20 s either way. The player in it counts as hiding.
TEST_F(Hazards, TheSaunaHoldsHexlaWhileTheBarIsDownAndHidesThePlayer) {
    auto* sauna = on<game::SaunaZone>("Sauna");
    game::EnemyAIHexla& h = *r.hexla;
    for (bool barDown : {false, true}) {
        SCOPED_TRACE(barDown ? "bar down" : "bar up");
        setField(h, "bastuBomNere", barDown);
        setField(h, "bastuTimer", 3);
        setField(h, "bastuDoorTimer", 4);
        sauna->onTriggerEnter(r.tagged("hexla"));
        EXPECT_TRUE(field<bool>(h, "hexlaInBastu"));
        sauna->onTriggerExit(r.tagged("hexla"));
        EXPECT_EQ(field<bool>(h, "hexlaInBastu"), barDown);
        EXPECT_FLOAT_EQ(field<float>(h, "bastuTimer"), 15);
        EXPECT_FLOAT_EQ(field<float>(h, "bastuDoorTimer"), 20);
        setField(h, "hexlaInBastu", false);
    }
    sauna->onTriggerEnter(r.playerCollider());
    EXPECT_TRUE(field<bool>(h, "playerHiding"));
    EXPECT_FALSE(field<bool>(h, "hexlaInBastu"));
    sauna->onTriggerExit(r.playerCollider());
    EXPECT_FALSE(field<bool>(h, "playerHiding"));
    sauna->onTriggerEnter(r.tagged("Untagged"));
    EXPECT_FALSE(field<bool>(h, "playerHiding") || field<bool>(h, "hexlaInBastu"));
}

TEST_F(Hazards, TheSteamZonesShowAndHideTheSteamAsThePlayerPasses) {
    on<game::SaunaSteamZone>("SteamOff")->onTriggerEnter(r.tagged("hexla"));
    EXPECT_TRUE(r.shown("Steam")) << "only the player";
    on<game::SaunaSteamZone>("SteamOff")->onTriggerEnter(r.playerCollider());
    EXPECT_FALSE(r.shown("Steam"));
    on<game::SaunaSteamZone>("SteamOn")->onTriggerEnter(r.playerCollider());
    EXPECT_TRUE(r.shown("Steam"));
}

// Knocked by her: the bar falls, no ray acts on it, the sauna is open for her, the knock sounds
// once over two knocks, and the bar is gone 10 s after.
TEST_F(Hazards, KnockedOffTheBarFallsSoundsOnceAndGoes) {
    auto* bar = on<game::SaunaBarKnockOff>("Bar");
    engine::Ref<GameObject> obj(r.path("Bar"));
    setField(*r.hexla, "bastuBomNere", true);
    bar->onTriggerEnter(r.tagged("Player"));
    EXPECT_TRUE(field<bool>(*r.hexla, "bastuBomNere")) << "only her bar breaker";
    bar->onTriggerEnter(r.tagged("bomdestroyer"));
    EXPECT_EQ(obj.get()->tag(), "Untagged");
    EXPECT_FALSE(obj.get()->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_FALSE(field<bool>(*r.hexla, "bastuBomNere"));
    r.stepSeconds(2);
    setField(*r.hexla, "bastuBomNere", true);
    bar->onTriggerEnter(r.tagged("bomdestroyer"));
    EXPECT_FALSE(field<bool>(*r.hexla, "bastuBomNere"));
    EXPECT_EQ(r.sounds("knock"), 1u);
    r.stepSeconds(7.9f);
    EXPECT_TRUE(obj.get());
    r.stepSeconds(0.2f);
    EXPECT_FALSE(obj.get()) << "10 s after the first knock";
}

// The can goes up: it vanishes and its blast shows. In its first second the first of Hexla and the
// player in it is hit (each alone, then both, in either order); anything else leaves it live, and
// after its second it hurts nobody.
TEST(GasCanBlast, TheFirstOfHexlaAndThePlayerInItsFirstSecondIsHit) {
    struct Row {
        std::vector<std::string> enters;  // at 0.3 s apart from 0.5 s
        bool hexlaHit, playerHit;
    } rows[] = {{{"hexla"}, true, false},           {{"Player"}, false, true},
                {{"hexla", "Player"}, true, false}, {{"Player", "hexla"}, false, true},
                {{"golv", "hexla"}, true, false},   {{"late", "hexla", "Player"}, false, false}};
    for (const Row& row : rows) {
        Room r{json::parse(kHazards)};
        SCOPED_TRACE(row.enters.front());
        setField(*r.hexla, "spiderIsDead", true);
        setField(*r.hexla, "playerHaveTeddy", true);
        r.path("Can")->getComponent<game::ExplodingCan>()->explodeNow();
        EXPECT_TRUE(r.shown("Blast"));
        EXPECT_FALSE(r.path("Can")->getComponent<engine::MeshRenderer>()->enabled());
        r.stepSeconds(0.5f);
        auto* blast = r.path("Blast")->getComponent<game::BlastZone>();
        auto* capture = r.find("Player")->getComponent<game::CaptureSequences>();
        bool blownUp = false;  // the capture takes its flag at once
        for (const std::string& who : row.enters) {
            if (who == "late") {
                r.stepSeconds(0.6f);  // past its second
                continue;
            }
            blast->onTriggerEnter(who == "Player" ? r.playerCollider() : r.tagged(who));
            blownUp = blownUp || field<bool>(*capture, "explodingPlayer");
            r.stepSeconds(0.3f);
        }
        EXPECT_EQ(field<bool>(*r.hexla, "hitByGun"), row.hexlaHit);
        EXPECT_EQ(field<bool>(*r.hexla, "spiderIsDead"), !row.hexlaHit);
        EXPECT_EQ(field<bool>(*r.hexla, "playerHaveTeddy"), !row.hexlaHit);
        EXPECT_EQ(blownUp, row.playerHit);
        EXPECT_EQ(r.shown("HUD/BloodStuck"), row.playerHit) << "the stuck overlay";
    }
}

// The duct: in, out of her sight with her eye off and no standing up; out, both back, whatever
// else happened to her eye meanwhile.
TEST_F(Hazards, TheDuctTakesThePlayerOutOfHerSightAndGivesItBackOnLeaving) {
    auto* duct = on<game::DuctCrawlSpace>("Duct");
    setField(*r.hexla, "seePlayer", true);
    duct->onTriggerEnter(r.playerCollider());
    EXPECT_TRUE(field<bool>(*r.hexla, "playerInHole") && field<bool>(*r.hexla, "playerHiding"));
    EXPECT_FALSE(field<bool>(*r.hexla, "seePlayer"));
    EXPECT_FALSE(r.shown("HexlaParent/HexlaEyes"));
    EXPECT_FALSE(r.shown("HUD/CrouchButtonParent"));
    duct->onTriggerExit(r.playerCollider());
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole") || field<bool>(*r.hexla, "playerHiding"));
    EXPECT_TRUE(r.shown("HexlaParent/HexlaEyes"));
    EXPECT_TRUE(r.shown("HUD/CrouchButtonParent"));
    r.path("HexlaParent/HexlaEyes")->setActive(false);
    duct->onTriggerExit(r.playerCollider());
    EXPECT_TRUE(r.shown("HexlaParent/HexlaEyes")) << "leaving always gives her eye back";
    duct->onTriggerEnter(r.tagged("hexla"));
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole"));
}

// The hole, through the physics: every step the player stays in it sets the flags again, even
// after something else cleared them; walking out clears them and gives the crouch button back.
TEST_F(Hazards, TheHoleKeepsThePlayerHiddenEveryStepInside) {
    r.find("Player")->transform().setPosition({0, 0, -10});
    r.stepSeconds(0.1f);
    EXPECT_TRUE(field<bool>(*r.hexla, "playerInHole") && field<bool>(*r.hexla, "playerHiding"));
    EXPECT_FALSE(r.shown("HUD/CrouchButtonParent"));
    setField(*r.hexla, "playerInHole", false);
    setField(*r.hexla, "playerHiding", false);
    setField(*r.hexla, "seePlayer", true);
    r.w().step(0.02f);
    EXPECT_TRUE(field<bool>(*r.hexla, "playerInHole") && field<bool>(*r.hexla, "playerHiding"));
    EXPECT_FALSE(field<bool>(*r.hexla, "seePlayer"));
    for (int i = 0; i < 60 && field<bool>(*r.hexla, "playerInHole"); ++i) {
        r.body->move({0.1f, -0.05f, 0});
        r.step();
    }
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole") || field<bool>(*r.hexla, "playerHiding"));
    EXPECT_TRUE(r.shown("HUD/CrouchButtonParent"));
}

// The floor gives way under the player, once: its pieces fall, the hole is open for a plank, the
// fall sounds, and the zone is gone.
TEST_F(Hazards, TheRottenFloorGivesWayOnceUnderThePlayer) {
    auto* floor = on<game::CollapsingFloor>("RottenFloor/GiveWay");
    floor->onTriggerEnter(r.tagged("hexla"));
    EXPECT_TRUE(r.path("RottenFloor/Bit1")->getComponent<engine::RigidBody>()->isKinematic()) << "only the player";
    floor->onTriggerEnter(r.playerCollider());
    for (const char* bit : {"RottenFloor/Bit1", "RottenFloor/Bit2", "RottenFloor/Bit3", "RottenFloor/Bit4"})
        EXPECT_FALSE(r.path(bit)->getComponent<engine::RigidBody>()->isKinematic()) << bit;
    EXPECT_TRUE(on<game::PlankHoleZone>("PlankZone")->holeOpen);
    EXPECT_EQ(r.sounds("floorFalls"), 1u);
    r.step();
    EXPECT_EQ(r.path("RottenFloor/GiveWay"), nullptr);
    EXPECT_LT(r.path("RottenFloor/Bit1")->transform().position().y, 3) << "falling";
}

// The bats come out as the player first walks in; the zone goes with its holder.
TEST_F(Hazards, TheBatsComeOutOnceThePlayerWalksIn) {
    auto* zone = r.path("BatsHolder/BatsZone")->getComponent<game::BatsRelease>();
    zone->onTriggerEnter(r.tagged("hexla"));
    EXPECT_FALSE(r.shown("Bats"));
    zone->onTriggerEnter(r.playerCollider());
    EXPECT_TRUE(r.shown("Bats"));
    r.step();
    EXPECT_EQ(r.path("BatsHolder"), nullptr);
}

// Each marker records its own floor and no other.
TEST_F(Hazards, TheFloorMarkersRecordTheFloorThePlayerIsOn) {
    auto* record = r.find("GameController")->getComponent<game::PlayerFloorRecord>();
    struct Row {
        const char* marker;
        bool f1, f2, f3;
    } rows[] = {{"Floor1", true, false, false},
                {"Floor2", false, true, false},
                {"Floor3", false, false, true},
                {"Floor1", true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marker);
        auto* marker = r.path(row.marker)->getComponent<game::FloorMarker>();
        marker->onTriggerEnter(r.tagged("hexla"));
        marker->onTriggerEnter(r.playerCollider());
        EXPECT_EQ(record->playerFloor1, row.f1);
        EXPECT_EQ(record->playerFloor2, row.f2);
        EXPECT_EQ(record->playerFloor3, row.f3);
    }
}

// Through the physics: the drawer moving out carries the letters in it along, as a child of its
// drawer from then on, put where they lay.
TEST_F(Hazards, TheLettersRideInTheDrawerFromItsFirstMove) {
    GameObject* letters = r.path("Letters");
    Vec3 lay = letters->transform().position();
    engine::Quat turn = letters->transform().rotation();
    r.step(3);
    EXPECT_EQ(letters->transform().parent(), nullptr) << "a drawer at rest moves nothing";
    engine::Transform& drawer = r.path("Chest/Drawer")->transform();
    drawer.setLocalPosition({0.01f, 0, 0});
    r.w().step(0.02f);
    ASSERT_EQ(letters->transform().parent(), &r.path("Chest/Drawer/ByroLoda")->transform());
    EXPECT_NEAR(glm::distance(letters->transform().position(), lay), 0, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(letters->transform().rotation(), turn)), 1, 1e-5f);
    drawer.setLocalPosition({0.4f, 0, 0});
    EXPECT_NEAR(letters->transform().position().x, lay.x + 0.39f, 1e-4f) << "carried the rest of the way";
}

// Through the physics: the player walks into the trap, through its body, where the same body
// without the pass-through stops the player at its edge.
TEST_F(Hazards, ThePlayerWalksIntoTheTrapThroughItsBody) {
    for (float x : {0.0f, 3.0f}) {
        SCOPED_TRACE(x == 0 ? "the trap" : "the same body");
        r.find("Player")->transform().setPosition({x, 0, 6.5f});
        r.stepSeconds(0.2f);
        for (int i = 0; i < 60; ++i) {
            r.body->move({0, -0.05f, 0.05f});
            r.step();
        }
        float z = r.find("Player")->transform().position().z;
        if (x == 0)
            EXPECT_GT(z, 8.5f) << "walked through";
        else
            EXPECT_LT(z, 7.7f) << "stopped at it";
    }
}

}  // namespace
