// The freeze trap, put down in a small room: it arms on the floor (or the gravel) and shows it,
// then the first of Hexla, the player or the spider sets it off; its steam and its 3.5 s before
// it can be picked up again; nobody while a capture is under way. One test puts it down and walks
// the player onto it through the physics.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/items/FreezeTrap.h"
#include "game/player/PlayerFreeze.h"
#include "tests/game/items/traps_fixture.h"
#include "tests/support/fields.h"

using namespace traps_test;
using namespace testing_support;

namespace {

json freezeTrapTemplate() {
    return json::parse(R"({"name": "FreezeTrapDrop", "tag": "freezetrap", "scale": [0.4, 0.1, 0.4], "components": [
      {"type": "Rigidbody", "mass": 0.8}, {"type": "BoxCollider"},
      {"type": "MeshRenderer", "shape": "box"},
      {"type": "BoxCollider", "isTrigger": true, "size": [1.3, 4.0, 1.3], "center": [0, 1.2, 0]},
      {"type": "AudioSource"},
      {"type": "freezeTrap", "spawnObject": "@TempNavObjects", "steam": "Steam", "red": "trapRed",
       "green": "trapGreen", "freezeSound": "hiss"},
      {"type": "ignoreCollider", "trap": "."}],
     "children": [{"name": "Steam", "components": [{"type": "ParticleSystem", "emission": false}]}]})");
}

// The trap put down at a point, as the drop of the inventory makes a copy.
game::FreezeTrap* put(Room& r, Vec3 at) {
    GameObject* tmpl = nullptr;
    for (GameObject* t : r.w().templates())
        if (t->name() == "FreezeTrapDrop") tmpl = t;
    return r.w().instantiate(*tmpl, at, engine::Quat(1, 0, 0, 0))->getComponent<game::FreezeTrap>();
}

struct FreezeTrapPut : ::testing::Test {
    Room r{json::array(), json::array({freezeTrapTemplate()})};
    game::FreezeTrap* trap = nullptr;
    engine::ParticleSystem* steam = nullptr;
    void put(Vec3 at) {
        trap = ::put(r, at);
        steam = r.path("FreezeTrapDrop(Clone)/Steam")->getComponent<engine::ParticleSystem>();
    }
    std::string texture() {
        return trap->gameObject().getComponent<engine::MeshRenderer>()->currentMaterial().mainTexture;
    }
    game::PlayerFreeze* freeze() { return r.find("GameController")->getComponent<game::PlayerFreeze>(); }
};

// Disarmed and red until it lies on the floor or the gravel; before that nobody sets it off.
TEST_F(FreezeTrapPut, ItArmsOnTheFloorOrTheGravelAndShowsItInGreen) {
    for (const char* ground : {"golv", "grus"}) {
        SCOPED_TRACE(ground);
        put({4, 3, 4});
        r.step();
        EXPECT_EQ(texture(), "trapRed");
        EXPECT_FALSE(trap->trapActivated);
        trap->onTriggerEnter(r.tagged("hexla"));
        trap->onTriggerEnter(r.playerCollider());
        EXPECT_FALSE(field<bool>(*r.hexla, "freeze"));
        EXPECT_FALSE(freeze()->playerStuckTimer);
        trap->onTriggerEnter(r.tagged("Untagged"));
        EXPECT_FALSE(trap->trapActivated);
        trap->onTriggerEnter(r.tagged(ground));
        EXPECT_TRUE(trap->trapActivated);
        EXPECT_EQ(texture(), "trapGreen");
        r.w().destroy(&trap->gameObject());
        r.step();
    }
}

// Armed, Hexla steps on it: she is frozen; it steams, turns red, hisses, cannot be picked up for
// 3.5 s, and tells nobody (no marker). Then the steam stops and it can be taken again, disarmed.
TEST_F(FreezeTrapPut, HexlaSteppingOnItIsFrozenWithNoNoise) {
    put({4, 0.1f, 4});
    r.stepSeconds(0.5f);
    ASSERT_TRUE(trap->trapActivated) << "lying on the floor";
    trap->onTriggerEnter(r.tagged("hexla"));
    EXPECT_TRUE(field<bool>(*r.hexla, "freeze"));
    EXPECT_TRUE(r.hexla->knockedOut());
    EXPECT_FALSE(field<bool>(*r.hexla, "hexlaHearObject"));
    EXPECT_EQ(r.find("TempNavObjects(Clone)"), nullptr);
    EXPECT_TRUE(steam->emission);
    EXPECT_EQ(texture(), "trapRed");
    EXPECT_EQ(r.sounds("hiss"), 1u);
    EXPECT_EQ(trap->gameObject().tag(), "Untagged");
    EXPECT_FALSE(trap->trapActivated);
    EXPECT_FALSE(trap->gameObject().getComponent<engine::RigidBody>()->isKinematic());
    trap->onTriggerEnter(r.playerCollider());
    EXPECT_FALSE(freeze()->playerStuckTimer) << "set off once";

    r.stepSeconds(3.4f);
    EXPECT_TRUE(steam->emission);
    EXPECT_EQ(trap->gameObject().tag(), "Untagged");
    r.stepSeconds(0.2f);
    EXPECT_FALSE(steam->emission);
    EXPECT_EQ(trap->gameObject().tag(), "freezetrap");
    EXPECT_FALSE(trap->trapActivated) << "lying where it was, it arms only when put down anew";
}

// The player steps on it: it sets, the player freezes, and a marker goes down there with the
// noise alert the freeze raises. The spider only springs it: a marker, no alert.
TEST(FreezeTrap, ThePlayerIsFrozenAndTheSpiderOnlySpringsIt) {
    for (bool spider : {false, true}) {
        SCOPED_TRACE(spider ? "spider" : "player");
        Room r{json::array(), json::array({freezeTrapTemplate()})};
        game::FreezeTrap* trap = put(r, {4, 3, 4});
        r.step();
        GameObject* older = r.hexla->keepMarker(r.w().templates()[0], {9, 0, 9}, engine::Quat(1, 0, 0, 0));
        trap->onTriggerEnter(r.tagged("grus"));
        trap->onTriggerEnter(spider ? r.tagged("Spider") : r.playerCollider());
        auto* freeze = r.find("GameController")->getComponent<game::PlayerFreeze>();
        EXPECT_TRUE(trap->gameObject().getComponent<engine::RigidBody>()->isKinematic());
        EXPECT_TRUE(r.path("FreezeTrapDrop(Clone)/Steam")->getComponent<engine::ParticleSystem>()->emission);
        EXPECT_EQ(r.sounds("hiss"), 1u);
        EXPECT_EQ(freeze->playerStuckTimer, !spider);
        EXPECT_EQ(field<bool>(*r.hexla, "hexlaHearObject"), !spider)
            << "the freeze raises the alert, the trap does not";
        EXPECT_FALSE(field<bool>(*r.hexla, "freeze"));
        EXPECT_EQ(older->name(), "TempNavObjects(Clone)Old");
        ASSERT_NE(r.find("TempNavObjects(Clone)"), nullptr);
        EXPECT_EQ(r.find("TempNavObjects(Clone)")->transform().position(), trap->transform().position());
    }
}

// While a capture is under way the trap takes nobody, but it still arms on the floor.
TEST_F(FreezeTrapPut, DuringACaptureItTakesNobodyButStillArms) {
    put({4, 3, 4});
    r.step();
    setField(*r.hexla, "playerGetCaught", true);
    trap->onTriggerEnter(r.tagged("golv"));
    EXPECT_TRUE(trap->trapActivated);
    for (const char* who : {"hexla", "Spider"}) trap->onTriggerEnter(r.tagged(who));
    trap->onTriggerEnter(r.playerCollider());
    EXPECT_FALSE(field<bool>(*r.hexla, "freeze"));
    EXPECT_FALSE(freeze()->playerStuckTimer);
    EXPECT_FALSE(steam->emission);
    EXPECT_EQ(trap->gameObject().tag(), "freezetrap");
}

// Through the physics: dropped, it falls onto the floor and arms; the player walked onto it
// freezes at once.
TEST_F(FreezeTrapPut, DroppedItArmsAsItLandsAndFreezesThePlayerWhoWalksOntoIt) {
    put({0, 0.3f, 1.2f});
    r.stepSeconds(0.5f);
    EXPECT_TRUE(trap->trapActivated);
    GameObject* player = r.find("Player");
    for (int i = 0; i < 90 && !freeze()->playerStuckTimer; ++i) {
        r.body->move({0, -0.05f, 0.02f});
        r.step();
    }
    EXPECT_TRUE(freeze()->playerStuckTimer);
    EXPECT_LT(player->transform().position().y, 0.1f) << "walked into it, not up onto it";
    EXPECT_EQ(r.fps->forwardSpeed, 0);
}

}  // namespace
