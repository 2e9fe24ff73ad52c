// The rats: the wander on a floor's navigation mesh (stop, draw, wait, run), the wait that a
// shot or a bite ends, and the bite zone's answer to what touches it.

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "game/creatures/Rat.h"
#include "game/creatures/RatBite.h"
#include "tests/game/creatures/creatures_fixture.h"

using creatures_test::Creatures;
using engine::Vec3;
using game::Rat;

namespace {

// Loads one cellar scene, a floor with a rat, its bite zone and the objects a bite acts on, and
// follows the rat through its cycle of stopping, drawing a place, waiting and running. The Rats
// fixture builds the navigation mesh from that floor and steps frames until the rat is in the
// state a case needs. The cases then read the agent, the animator, the collider and the sounds, or
// call the rat and its bite zone directly. The last case needs no scene and asks for a place in an
// empty world.
const char* kCellar = R"({"templates": [{"name": "RatNoise"}],
 "objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20], "walkable": true}]},
  {"name": "GameController", "components": [{"type": "playerInBeartrap", "bloodScreen": "Stuck", "bloodScreenTexture": "Stuck"}]},
  {"name": "Stuck", "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
  {"name": "Camera", "components": [{"type": "Animation", "clips": ["playerHurt"]}]},
  {"name": "Rat", "tag": "rat1", "position": [0, 0, 0], "components": [
    {"type": "NavMeshAgent", "speed": 4.5, "acceleration": 40, "angularSpeed": 720, "stoppingDistance": 0.1},
    {"type": "BoxCollider", "size": [0.16, 0.14, 0.3], "center": [0, 0.07, 0]}, {"type": "AudioSource"},
    {"type": "ratController", "wanderRadius": 4, "wanderTimer": 12, "waitingTimer": 2, "ratAnim": "Rat/Figure",
     "boxCol": "Rat", "ratNoise": "ratSqueak"}],
   "children": [{"name": "Figure", "components": [{"type": "Animator", "states": [{"name": "Idle", "clip": "RatIdle"},
      {"name": "Run", "clip": "RatRun"}]}]},
    {"name": "Bite", "components": [{"type": "AudioSource"},
      {"type": "ratBite", "playerAnim": "Camera", "noiseobject": "@RatNoise", "noiseDropPoint": "Rat",
       "gameController": "GameController", "ratController": "Rat", "ratNoise": "ratSqueak", "ratNoise2": "ratSqueak2"}]}]}]})";

struct Rats : ::testing::Test {
    Creatures w{{"RatIdle", "RatRun", "playerHurt"}, {"ratSqueak", "ratSqueak2"}};
    Rat* rat = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.t.load(kCellar).empty());
        // The mesh is made from the loaded floor, so this must follow the load. It also comes
        // before the first frame, since a stopped rat looks for its next place on the mesh.
        ASSERT_TRUE(w.t.world->system<engine::Navigation>()->rebuild());
        w.frames();
        rat = &w.get<Rat>("Rat");
        agent = &w.get<engine::NavMeshAgent>("Rat");
    }
    bool moving() const { return agent->velocity() != Vec3(0); }
    // Steps until the rat is in the given state (running or standing), at most `s` seconds.
    bool until(bool run, float s) {
        // Counts at 60 frames a second, so 30 s are 1800 steps at most. The state is asked before
        // each step, and a rat already in it is not moved on at all.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (moving() == run) return true;
            w.frames();
        }
        // Asked once more because the loop ends on a step whose result it has not looked at.
        return moving() == run;
    }
    // Until it waits with no new place to draw: a stop draws one on the next frame.
    bool untilWaiting(float s) {
        // The wait flag alone is not enough: a timer that has reached wanderTimer means that a
        // draw is still due.
        auto waiting = [&] { return rat->wait && rat->timer < rat->wanderTimer; };
        for (int i = 0; i < static_cast<int>(s * 60) && !waiting(); ++i) w.frames();
        return waiting();
    }
    // Makes a new object for each touch and hands its collider straight to the handler, so the
    // answer rests on the tag and not on where the bodies lie.
    void touch(const char* tag) {
        engine::GameObject* o = w.t.world->createObject(std::string(tag) + "Toucher");
        o->setTag(tag);
        w.get<game::RatBite>("Rat/Bite").onTriggerEnter(*o->addComponent<engine::BoxCollider>());
    }
    // Counts the copies made from the RatNoise template by their name. They add up over a case, so
    // callers compare with a count taken before.
    int noises() {
        int n = 0;
        for (auto* t : w.t.world->findObjectsOfType<engine::Transform>())
            if (t->gameObject().name() == "RatNoise(Clone)") ++n;
        return n;
    }
};

TEST_F(Rats, AStoppedRatDrawsAPlaceNearItWaitsAndRunsThere) {
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_TRUE(until(false, 30)) << "it comes to a stop";
        EXPECT_EQ(w.state("Rat/Figure"), "Idle");
        EXPECT_TRUE(w.get<engine::BoxCollider>("Rat").enabled()) << "standing, it can be shot";
        // Taken before the frame that draws the place, because the radius is measured from where
        // the rat stood at the draw.
        Vec3 from = w.position("Rat");
        w.frames();
        EXPECT_TRUE(rat->wait);
        Vec3 to = agent->destination();
        // Heights are set to 0, so only the distance along the floor counts against the scene's
        // wanderRadius of 4; the 0.01 leaves room for rounding.
        EXPECT_LE(glm::distance(Vec3(to.x, 0, to.z), Vec3(from.x, 0, from.z)), 4.0f + 0.01f) << "within its radius";
        engine::NavHit onMesh;
        EXPECT_TRUE(w.t.world->system<engine::Navigation>()->samplePosition(to, 0.05f, onMesh)) << "on the mesh";
        // The draw also replaces the scene's 12 with a new wander time, a whole number from 10 to
        // 29.
        EXPECT_EQ(rat->wanderTimer, std::floor(rat->wanderTimer));
        EXPECT_GE(rat->wanderTimer, 10);
        EXPECT_LT(rat->wanderTimer, 30);
        // With the frame above this stays just short of the 2 s wait, and the 0.3 s allowed below
        // carries the case past it.
        w.seconds(1.9f);
        EXPECT_FALSE(moving()) << "it waits its 2 s";
        EXPECT_EQ(agent->speed, 0);
        ASSERT_TRUE(until(true, 0.3f));
        EXPECT_EQ(agent->speed, Rat::kRunSpeed);
        EXPECT_EQ(w.state("Rat/Figure"), "Run");
        EXPECT_FALSE(w.get<engine::BoxCollider>("Rat").enabled());
    }
}

TEST_F(Rats, ARunLongerThanItsWanderTimeIsCutShortByTheNextDraw) {
    ASSERT_TRUE(untilWaiting(30));
    ASSERT_TRUE(until(true, 3));
    // Setting the timer to its limit takes the place of 10 s or more of running.
    rat->timer = rat->wanderTimer;  // it has run for its wander time
    w.frames(2);                    // a new place drawn, then its wait begins
    EXPECT_TRUE(rat->wait);
    EXPECT_EQ(agent->speed, 0);
    EXPECT_TRUE(until(false, 0.1f)) << "it stands for its wait";
}

TEST_F(Rats, ItsWaitEndsAtOnceWhenStartled) {
    ASSERT_TRUE(untilWaiting(30));
    // untilWaiting has made sure that the draw is done, so the call falls inside a wait with
    // nothing else pending.
    rat->startled();  // during a wait: it runs on the next frame
    w.frames(2);
    EXPECT_FALSE(rat->wait);
    EXPECT_TRUE(until(true, 0.1f));
    rat->startled();  // during a run: its next wait lasts a frame
    ASSERT_TRUE(until(false, 30));
    // Three frames are far less than the scene's 2 s, so a wait that is over by now was cut short
    // by the call made during the run.
    w.frames(3);
    EXPECT_FALSE(rat->wait);
    EXPECT_TRUE(until(true, 0.2f));
    // Shot at, it squeaks and runs.
    ASSERT_TRUE(untilWaiting(30));
    // The rat may have squeaked earlier in the case, so only the difference counts.
    size_t squeaks = w.played("ratSqueak");
    rat->shotAt();
    w.frames(2);
    EXPECT_EQ(w.played("ratSqueak"), squeaks + 1);
    EXPECT_FALSE(rat->wait);
}

TEST_F(Rats, ItsBiteZoneBitesThePlayerAndSqueaksAtAnArrowOrHexla) {
    // A bite and a squeak exclude each other. The player sets off the view, the overlay, a dropped
    // noise and ratSqueak; an arrow or hexla sets off ratSqueak2 alone; an untagged body sets off
    // nothing and leaves the rat waiting.
    struct Row {
        const char* tag;
        bool bites, squeaks;
    } rows[] = {{"Player", true, false}, {"arrow", false, true}, {"hexla", false, true}, {"Untagged", false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        // Each row must begin in a wait, or the check of the wait flag at its end would say
        // nothing about the touch.
        ASSERT_TRUE(untilWaiting(30));
        size_t squeak = w.played("ratSqueak"), squeak2 = w.played("ratSqueak2");
        int before = noises();
        // The clip and the overlay are cleared because a bite in an earlier row may have left them
        // on, and the later rows expect them off.
        w.get<engine::Animation>("Camera").stop();
        w.at("Stuck")->setActive(false);
        touch(r.tag);
        EXPECT_EQ(w.get<engine::Animation>("Camera").isPlaying("playerHurt"), r.bites) << "the view jolts";
        w.frames();
        EXPECT_EQ(w.active("Stuck"), r.bites) << "the stuck overlay";
        EXPECT_EQ(noises() - before, r.bites ? 1 : 0) << "a noise left";
        EXPECT_EQ(w.played("ratSqueak") - squeak, r.bites ? 1u : 0u);
        EXPECT_EQ(w.played("ratSqueak2") - squeak2, r.squeaks ? 1u : 0u);
        EXPECT_EQ(rat->wait, !(r.bites || r.squeaks)) << "touched, it runs";
    }
    // No guard: three more bites leave three more noises.
    int before = noises();
    // The three touches come without a frame between them, so a pause between bites would show as
    // a lower count.
    for (int i = 0; i < 3; ++i) touch("Player");
    w.frames();
    EXPECT_EQ(noises() - before, 3);
}

TEST(RatNavSphere, APointOffTheMeshGivesTheRatsOwnPlace) {
    testing_support::TestWorld t;
    Vec3 origin{100, 0, 100};  // no mesh there at all
    // The comparison is exact: with no mesh to find a point on, the origin itself comes back, not
    // a place near it.
    EXPECT_EQ(Rat::RandomNavSphere(*t.world, origin, 3, engine::kAllNavAreas), origin);
}

}  // namespace
