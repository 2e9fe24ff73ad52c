// The caged crow: its feeding flight, its attack on a thief and its startle when the cage is shot,
// on a cage of its own with the four figures, the door, the bowl and the noise it leaves.

#include "engine/audio/audio.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/CrowArrowZone.h"
#include "tests/game/creatures/creatures_fixture.h"

using creatures_test::Creatures;
using game::CagedCrow;

namespace {

// The crow's object names everything it works with by path, so a renamed child here needs the same
// change in these fields, in kFigures and in the paths the tests use. Out, Back, Eat and Seed
// start inactive, which leaves CrowBur as the one figure shown after loading. Only CageZone is
// given the crow; BowlZone has a sound source and a cry of its own.
const char* kCage = R"({"templates": [{"name": "CrowNoise"}],
 "objects": [
  {"name": "Crow", "components": [{"type": "AudioSource"},
    {"type": "CrowControl", "CrowBur": "Crow/CrowBur", "CrowFlyAnim": "Crow/Fly", "CrowFlyEat": "Crow/Fly/Out",
     "CrowFlyBack": "Crow/Fly/Back", "CrowEat": "Crow/Eat", "BurDoor": "Door", "Seed": "Bowl/Seed", "seedPlate": "Bowl",
     "crowGone": "Crow/Guard", "CrowAnimHolder": "Crow/CrowBur", "HexlaHear": "@CrowNoise", "HexlaHearSP": "CryPoint",
     "crowShootLjud": "crowCry"}],
   "children": [
    {"name": "CrowBur", "components": [{"type": "Animator", "states": [{"name": "CrowIdle", "clip": "CrowIdleClip"},
      {"name": "Attack", "clip": "CrowAttackClip"}]}]},
    {"name": "Fly", "components": [{"type": "Animation", "clips": ["FlyEat", "CrowFlyBack", "crowShootOut", "crowShootIn"]}],
     "children": [{"name": "Out", "active": false}, {"name": "Back", "active": false}]},
    {"name": "Eat", "active": false},
    {"name": "Guard", "tag": "playersteal"}]},
  {"name": "Door", "tag": "burdoor", "components": [{"type": "Animation", "clips": ["BurDoorOpen"]}]},
  {"name": "Bowl", "tag": "Untagged", "children": [{"name": "Seed", "active": false}]},
  {"name": "CryPoint", "position": [1, 2, 3]},
  {"name": "CageZone", "components": [{"type": "crowArrowShot", "crow": "Crow"}]},
  {"name": "BowlZone", "components": [{"type": "AudioSource"}, {"type": "crowArrowShotEat", "crowShootLjud": "crowCry"}]}]})";

// These must match the paths in kCage: active() answers false for a path it can't find, so a
// misspelt figure would count as hidden instead of failing by itself.
const char* kFigures[] = {"Crow/CrowBur", "Crow/Fly/Out", "Crow/Eat", "Crow/Fly/Back"};

// Each TEST_F gets a new world, so flags, tags and sound counts never carry over from one test to
// the next.
struct Crow : ::testing::Test {
    // The clips and the sound are added while this member is constructed, before SetUp loads the
    // scene that names them.
    Creatures w{
        {"CrowIdleClip", "CrowAttackClip", "FlyEat", "CrowFlyBack", "crowShootOut", "crowShootIn", "BurDoorOpen"},
        {"crowCry"}};
    CagedCrow* c = nullptr;
    // Loading also steps one frame, so the crow has already had a step when a test body begins.
    void SetUp() override {
        w.load(kCage);
        c = &w.get<CagedCrow>("Crow");
    }
    // The one figure shown, or "" when it is not exactly one.
    std::string shown() {
        std::string one;
        int n = 0;
        for (const char* f : kFigures)
            if (w.active(f)) {
                // With Out and Eat both active this would end up holding "Crow/Eat", but n would
                // be 2 and the answer "", the same as for no figure at all.
                one = f;
                ++n;
            }
        return n == 1 ? one : std::string();
    }
    // The zone's trigger handler is called directly with a new arrow's collider, so the arrow is
    // never placed or flown and the answer doesn't depend on physics.
    void arrowInto(const char* zone) {
        engine::GameObject* arrow = w.t.world->createObject("Arrow");
        arrow->setTag("arrow");
        w.get<game::CrowArrowZone>(zone).onTriggerEnter(*arrow->addComponent<engine::BoxCollider>());
    }
    bool clipPlays(const char* path, const char* clip) { return w.get<engine::Animation>(path).isPlaying(clip); }
};

TEST_F(Crow, TheSeedTakesItOutToTheBowlAndBackInSevenSecondsOneFigureAtATime) {
    EXPECT_EQ(w.state("Crow/CrowBur"), "CrowIdle");
    c->CrowStartEat = true;  // the interaction ray put seed in the bowl
    w.frames();
    EXPECT_TRUE(clipPlays("Door", "BurDoorOpen"));
    // The door's tag was "burdoor" in kCage, so this change comes from the feeding.
    EXPECT_EQ(w.at("Door")->tag(), "Untagged");
    EXPECT_TRUE(w.active("Bowl/Seed"));
    EXPECT_FALSE(w.active("Crow/Guard")) << "its item is free while it is out";
    struct Sample {
        // The pairs bracket changes at about 1.1, 4.1, 6.1 and 7.2 seconds. Each sample lies 0.05
        // s, or three frames, from its change, which leaves room for rounding in the summed time.
        float at;  // seconds since the seed, sampled just before and after each change
        const char* figure;
        bool seed;
    } samples[] = {{0.05f, "Crow/Fly/Out", true},   {1.05f, "Crow/Fly/Out", true},   {1.15f, "Crow/Eat", true},
                   {4.05f, "Crow/Eat", true},       {4.15f, "Crow/Eat", false},      {6.05f, "Crow/Eat", false},
                   {6.15f, "Crow/Fly/Back", false}, {7.15f, "Crow/Fly/Back", false}, {7.25f, "Crow/CrowBur", false}};
    // One frame has already run since the seed was asked for.
    float now = 1.0f / 60;
    for (const Sample& s : samples) {
        while (now < s.at) {
            w.frames();
            now += 1.0f / 60;
            // Checked after each frame and not just at the samples, so even a single frame with
            // two figures or none fails.
            ASSERT_NE(shown(), "") << "exactly one figure at " << now;
        }
        EXPECT_EQ(shown(), s.figure) << s.at;
        EXPECT_EQ(w.active("Bowl/Seed"), s.seed) << s.at;
    }
    // The bowl starts "Untagged" in kCage, so this tag was given during the run.
    EXPECT_EQ(w.at("Bowl")->tag(), "birdseedplate") << "the bowl takes seed again";
    EXPECT_FALSE(c->CrowStartEat);
    EXPECT_FALSE(c->isFlying);
    EXPECT_TRUE(w.active("Crow/Guard"));
    EXPECT_EQ(w.state("Crow/CrowBur"), "CrowIdle");
    EXPECT_TRUE(c->burdoorIsOpen) << "the door stays open";
}

TEST_F(Crow, AThiefIsAttackedAndItsCryCallsHexla) {
    c->playerSteal = true;
    w.frames();
    EXPECT_EQ(w.state("Crow/CrowBur"), "Attack");
    // With the frame above this makes about 1.42 s and no noise yet; the next 0.15 s reaches about
    // 1.57 s, so the noise falls between the two.
    w.seconds(1.4f);
    EXPECT_EQ(w.t.find("CrowNoise(Clone)"), nullptr);
    w.seconds(0.15f);
    EXPECT_EQ(w.state("Crow/CrowBur"), "CrowIdle");
    engine::GameObject* noise = w.t.find("CrowNoise(Clone)");
    ASSERT_NE(noise, nullptr) << "a noise for Hexla";
    EXPECT_EQ(noise->transform().position(), w.position("CryPoint"));
    EXPECT_FALSE(c->playerSteal);
    EXPECT_FALSE(c->isAttacking);
    // Longer than a whole attack, so one that started over would have left a second noise by now.
    w.seconds(2);
    int copies = 0;
    for (auto* o : w.t.world->findObjectsOfType<engine::Transform>())
        if (o->gameObject().name() == "CrowNoise(Clone)") ++copies;
    EXPECT_EQ(copies, 1) << "one attack, one noise";
}

TEST(CrowFeeding, ATheftOrAShotWhileItFeedsWaitsUntilItIsBack) {
    for (bool theft : {true, false}) {
        SCOPED_TRACE(theft ? "a theft" : "a shot at the cage");
        // Built inside the loop so that the shot meets a crow that has not been through the theft.
        Creatures w{
            {"CrowIdleClip", "CrowAttackClip", "FlyEat", "CrowFlyBack", "crowShootOut", "crowShootIn", "BurDoorOpen"},
            {"crowCry"}};
        w.load(kCage);
        auto& c = w.get<CagedCrow>("Crow");
        c.CrowStartEat = true;
        // Two seconds in, the crow is at the bowl, which it leaves at about 6.1 s.
        w.seconds(2);
        (theft ? c.playerSteal : c.shootInBur) = true;
        w.seconds(5.0f);  // 7 s into the flight
        EXPECT_FALSE(c.isAttacking);
        EXPECT_FALSE(c.crowGetShoot);
        EXPECT_TRUE(theft ? c.playerSteal : c.shootInBur) << "the request waits";
        // That makes 7.4 s, just past the return at about 7.2 s, so the waiting request has been
        // taken up but not yet finished.
        w.seconds(0.4f);
        EXPECT_FALSE(c.isFlying);
        EXPECT_TRUE(theft ? c.isAttacking : c.crowGetShoot) << "it answers once it is back";
    }
}

TEST_F(Crow, TheFirstShotStartlesItOutAndBackAndOpensTheDoorLaterShotsOnlyMakeItCry) {
    c->cageShot();
    w.frames();
    auto cries = game_test::recorder(w.t).of(engine::RecordingMixer::Kind::Start, "crowCry");
    ASSERT_EQ(cries.size(), 1u);
    EXPECT_FLOAT_EQ(cries[0].volume, 0.7f);
    EXPECT_TRUE(c->burdoorIsOpen);
    EXPECT_EQ(w.at("Door")->tag(), "Untagged");
    EXPECT_EQ(shown(), "Crow/Fly/Out");
    EXPECT_TRUE(clipPlays("Crow/Fly", "crowShootOut"));
    // The startle is much quicker than the feeding flight: out is over by about 0.32 s and back by
    // about 0.62 s.
    w.seconds(0.3f);
    EXPECT_EQ(shown(), "Crow/Fly/Back");
    w.seconds(0.3f);
    EXPECT_EQ(shown(), "Crow/CrowBur");
    EXPECT_FALSE(c->shootInBur);
    EXPECT_FALSE(c->crowGetShoot);
    // This flag outlasts the startle while the other two are cleared.
    EXPECT_TRUE(c->crowNotShotAgain);

    // Two arrows into the cage's zone: the first shot was the startle; each later one cries.
    arrowInto("CageZone");
    // One frame was enough to show the first startle, so two would reveal another.
    w.frames(2);
    EXPECT_EQ(shown(), "Crow/CrowBur");
    // The count runs from the start of the test: one cry from the startle and one from this arrow.
    EXPECT_EQ(w.played("crowCry"), 2u);
    EXPECT_FALSE(c->shootInBur);
    arrowInto("CageZone");
    w.frames(2);
    EXPECT_EQ(w.played("crowCry"), 3u);
    // An arrow at the bowl only cries.
    arrowInto("BowlZone");
    w.frames();
    EXPECT_EQ(w.played("crowCry"), 4u);
    EXPECT_FALSE(c->shootInBur);
}

// Unlike feeding, which makes both requests wait, neither of these holds up the other when they
// are raised in the same frame.
TEST_F(Crow, TheAttackAndTheStartleRunTogether) {
    c->playerSteal = true;
    c->cageShot();
    w.frames();
    EXPECT_TRUE(c->isAttacking);
    EXPECT_TRUE(c->crowGetShoot);
    w.seconds(0.7f);
    EXPECT_EQ(shown(), "Crow/CrowBur");
    EXPECT_TRUE(c->isAttacking) << "the attack goes on after the flutter";
    // About 1.72 s in all, past the attack's end, which comes before 1.57 s when it runs alone.
    w.seconds(1.0f);
    EXPECT_FALSE(c->isAttacking);
}

}  // namespace
