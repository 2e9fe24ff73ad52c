// The teddy laid in its cradle, the ghost it lets out, the zone that sends her away, and the
// teddy's own zone (walked through, brought back from a fall out of the world).

#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "game/creatures/GhostApparition.h"
#include "game/creatures/GhostAwayZone.h"
#include "game/creatures/TeddyCradle.h"
#include "game/creatures/TeddyFalls.h"
#include "tests/game/creatures/creatures_fixture.h"

using creatures_test::Creatures;
using engine::Vec3;

namespace {

// Runs the cradle, ghost and away-zone components in a small JSON nursery, mostly by calling their
// trigger handlers directly and then letting time pass. The cradle fades the teddy, removes it and
// switches on Oriska, who starts inactive and then follows her own timed fades. The last test
// builds a separate world for the teddy's zone. The json delimiter of the raw string is needed
// because the name Teddy(Clone) is followed by a quote, which would end a plain raw string.
const char* kNursery = R"json({"objects": [
  {"name": "GameController"},
  {"name": "HexlaParent"},
  {"name": "HexlaStartPos", "position": [5, 0, 5]},
  {"name": "Cradle", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 0.5, 0.5]},
    {"type": "teddyInVagga", "oriska": "Oriska", "gameController": "GameController", "hexla": "HexlaParent",
     "HexlaStartPos": "HexlaStartPos"}]},
  {"name": "Teddy(Clone)", "tag": "teddy", "components": [{"type": "BoxCollider"},
    {"type": "MeshRenderer", "shape": "box", "materials": ["teddyFur"]}]},
  {"name": "Oriska", "active": false, "components": [{"type": "oriskaAppear", "fadeSpeed": 10, "oriskaTexture": "Oriska/Body",
     "oriskaHairTexture": "Oriska/Hair", "particleSys": "Oriska/Mist"}],
   "children": [{"name": "Body", "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["ghost"]}]},
    {"name": "Hair", "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["ghost"]}]},
    {"name": "Mist", "components": [{"type": "ParticleSystem"}]}]},
  {"name": "AwayZone", "components": [{"type": "deactivateOriska", "oriska": "Oriska"}]}]})json";

struct Nursery : ::testing::Test {
    // No clips or sounds are named, as the nursery uses none.
    Creatures w{{}, {}};
    // The materials go in before the load, because the room's renderers refer to them by name. The
    // ghost starts at alpha 0 and the teddy at 1, the values the fades are measured from.
    void SetUp() override {
        for (const char* m : {"teddyFur", "ghost"}) {
            auto mat = std::make_shared<engine::Material>();
            mat->name = m;
            mat->color = {1, 1, 1, std::string(m) == "ghost" ? 0.0f : 1.0f};
            w.t.assets.put<engine::Material>(m, mat);
        }
        w.load(kNursery);
    }
    game::TeddyCradle& cradle() { return w.get<game::TeddyCradle>("Cradle"); }
    engine::GameObject* teddy() { return w.t.find("Teddy(Clone)"); }
    float alpha(const char* path) { return w.get<engine::MeshRenderer>(path).currentMaterial().color.a; }
    // Goes straight to the handler, without physics. The object must have a Collider, since the
    // pointer is dereferenced unchecked.
    void enter(engine::GameObject* o) { cradle().onTriggerEnter(*o->getComponent<engine::Collider>()); }
    // Makes its own tagged player, as the nursery has none; a second call would add another.
    void playerInto(const char* zone) {
        engine::GameObject* p = w.t.world->createObject("Player");
        p->setTag("Player");
        w.get<game::GhostAwayZone>(zone).onTriggerEnter(*p->addComponent<engine::BoxCollider>());
    }
};

// At 0.3 a second the full fade takes 1 / 0.3 = 3.33 s. The waits reach 1 s, 3.25 s and 3.40 s, so
// the last two lie on either side of the end. The setting and the ghost must change at the end of
// the fade, not at its start.
TEST_F(Nursery, TheTeddyLaidInTheCradleFadesAwayAndTheGhostShows) {
    enter(teddy());
    EXPECT_EQ(teddy()->tag(), "Untagged") << "it can no longer be picked up";
    EXPECT_TRUE(cradle().fadeDown);
    w.seconds(1.0f);
    EXPECT_NEAR(alpha("Teddy(Clone)"), 0.7f, 0.02f) << "0.3 a second";
    EXPECT_EQ(w.get<engine::MeshRenderer>("Teddy(Clone)").currentMaterial().shader, game::TeddyCradle::kTeddyShader);
    EXPECT_EQ(w.t.world->settings().getInt("teddyInPlace"), 0);
    w.seconds(2.25f);
    ASSERT_NE(teddy(), nullptr) << "not gone at 3.25 s";
    EXPECT_FALSE(w.active("Oriska"));
    w.seconds(0.15f);
    EXPECT_EQ(teddy(), nullptr) << "gone at about 3.33 s";
    EXPECT_TRUE(w.active("Oriska"));
    EXPECT_EQ(w.t.world->settings().getInt("teddyInPlace"), 1);
    EXPECT_FALSE(cradle().fadeDown);
}

TEST_F(Nursery, OnlyATeddyIsTakenAndOnlyOnce) {
    engine::GameObject* other = w.t.world->createObject("Ball");
    other->setTag("ball");
    other->addComponent<engine::BoxCollider>();
    enter(other);
    EXPECT_FALSE(cradle().fadeDown);
    EXPECT_EQ(teddy()->tag(), "teddy");
    enter(teddy());
    w.seconds(1);
    float a = alpha("Teddy(Clone)");
    enter(teddy());  // the same teddy again, "Untagged" now
    w.frames();
    // One frame takes 0.3 / 60 = 0.005 off the alpha. A second fade running beside the first would
    // take 0.01, well outside the 0.001 allowed.
    EXPECT_NEAR(alpha("Teddy(Clone)"), a - 0.3f / 60, 0.001f) << "no second fade";
}

TEST_F(Nursery, TheGhostFadesInAndOutAndIsGoneAfterTwentyOneSeconds) {
    // Her clock starts when she becomes active, so the cradle is not needed here.
    w.at("Oriska")->setActive(true);
    w.frames();
    struct Sample {
        float at, alpha;  // the alpha adds or takes 0.1 a second (0.01 x fadeSpeed 10)
    } samples[] = {{5, 0.5f}, {9, 0.1f}, {14, 0.6f}, {17, 0.3f}};
    float now = 0;
    for (const Sample& s : samples) {
        // Waits for the difference only, as the sample times count from her appearance.
        w.seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(alpha("Oriska/Body"), s.alpha, 0.03f) << s.at;
        EXPECT_NEAR(alpha("Oriska/Hair"), s.alpha, 0.03f) << s.at;
    }
    w.frames();
    auto& mist = w.get<engine::ParticleSystem>("Oriska/Mist");
    EXPECT_FALSE(mist.emission) << "her mist stops at 17 s";
    EXPECT_FALSE(mist.isPlaying());
    // Brings the clock to about 20.8 s, and the next wait to about 21.1 s.
    w.seconds(3.8f);
    EXPECT_NE(w.t.find("Oriska"), nullptr);
    w.seconds(0.3f);
    EXPECT_EQ(w.t.find("Oriska"), nullptr) << "gone at 21 s, for good";
}

// The zone is used up although the ghost is still inactive, so its one use cannot act on her when
// she appears later.
TEST_F(Nursery, TheZoneSendsTheGhostAwayEvenBeforeSheShows) {
    playerInto("AwayZone");
    w.frames();
    EXPECT_EQ(w.t.find("AwayZone"), nullptr) << "the zone goes with its first use";
    EXPECT_FALSE(w.active("Oriska"));
    // The cradle lets her out later: nothing hides her again.
    enter(teddy());
    // Longer than the 3.33 s the teddy takes to fade, after which the cradle switches her on.
    w.seconds(3.5f);
    EXPECT_TRUE(w.active("Oriska"));
}

TEST(TeddyFalls, ThePlayerWalksThroughTheTeddyAndAFallenTeddyComesBack) {
    testing_support::TestWorld t;
    ASSERT_TRUE(t.load(R"({"objects": [
      {"name": "ObjectResetPoint", "position": [3, 1, 3]},
      {"name": "Player", "tag": "Player", "position": [-1.5, 0, 0],
       "components": [{"type": "CharacterController", "height": 2, "radius": 0.3, "center": [0, 1, 0]}]},
      {"name": "Teddy", "tag": "teddy", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}],
       "children": [{"name": "Fall", "components": [{"type": "BoxCollider", "isTrigger": true},
         {"type": "teddyFalls", "ParentObject": "Teddy"}]}]},
      {"name": "OutOfWorld", "tag": "resetfloor", "position": [0, -30, 0], "components": [{"type": "BoxCollider"}]}]})")
                    .empty());
    t.step(2);
    auto* controller = t.find("Player")->getComponent<engine::CharacterController>();
    // 30 moves of 0.1 take the player from x -1.5 to 1.5, straight across the teddy at x 0. A
    // teddy that blocked him would hold him short of 0.
    for (int i = 0; i < 30; ++i) {
        controller->move({0.1f, 0, 0});
        t.step();
    }
    EXPECT_NEAR(t.find("Player")->transform().position().x, 1.5f, 0.05f) << "through the teddy, not stopped by it";
    // Puts the teddy into the box tagged resetfloor. It must then stand exactly at
    // ObjectResetPoint, (3, 1, 3).
    t.find("Teddy")->transform().setPosition({0, -30, 0});  // fallen out of the world
    t.step(2);
    EXPECT_EQ(t.find("Teddy")->transform().position(), Vec3(3, 1, 3));
}

}  // namespace
