// The scare props: the mannequin that watches the player, the view under a bed dragged round to
// Hexla, the bats, the loop zone, the skull and the maniac's sound holders.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/touch_controls.h"
#include "game/creatures/BatsFlight.h"
#include "game/creatures/BatsZone.h"
#include "game/creatures/FallingSkull.h"
#include "game/creatures/FloorBatsZone.h"
#include "game/creatures/FollowerFigure.h"
#include "game/creatures/ManiacBreath.h"
#include "game/creatures/ManiacScream.h"
#include "game/creatures/SoundLoopZone.h"
#include "game/creatures/TurningMannequin.h"
#include "game/creatures/UnderBedView.h"
#include "tests/game/props_fixture.h"

using namespace props;

namespace {

// Degrees between an object's forward, flattened, and the way to a point.
float flatAngleTo(GameObject& o, Vec3 p) {
    // Both directions lose their height, so a target above or below does not add to the angle. The
    // point must not lie straight over the object, since the flattened way would then have no
    // length to normalize.
    Vec3 f = o.transform().forward(), d = p - o.transform().position();
    f.y = d.y = 0;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives no
    // number; the clamp keeps it in range.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(f), glm::normalize(d)), -1.0f, 1.0f)));
}

}  // namespace

TEST(Mannequin, WatchesThePlayerFiveSecondsAtEachEntryAndIsGoneThirtyFiveSecondsAfterTheFirst) {
    Pieces p(json::array({boxAt("Player", Vec3(4, 0, 0), "Player"),
                          {{"name", "SoundEffects"}, {"components", {comp("soundEffects", {{"manakin", "creak"}})}}},
                          boxAt("Mannequin", Vec3(0), "Untagged", true, {comp("manikinMove")})}),
             {}, {"creak"});
    auto* m = p.get<game::TurningMannequin>("Mannequin");
    GameObject* dummy = p.find("Mannequin");
    engine::Collider& player = p.collider("Player");
    // The scene gives no damping, so this is the component's own default.
    EXPECT_EQ(m->damping, 2);

    m->onTriggerEnter(p.collider("Mannequin"));  // not the player
    EXPECT_FALSE(m->startStopMoving);

    m->onTriggerEnter(player);
    // Counted from the first entry, the checks fall at 2 and 5.1 s, on either side of the end of
    // the 5 s watch.
    p.seconds(2);
    EXPECT_TRUE(m->startStopMoving);
    EXPECT_LT(flatAngleTo(*dummy, Vec3(4, 0, 0)), 2.0f) << "it has turned to the player";
    p.seconds(3.1f);
    EXPECT_FALSE(m->startStopMoving);
    // The player walks round it while it stands still.
    p.find("Player")->transform().setPosition(Vec3(0, 0, 4));
    p.seconds(4.8f);  // 9.9 s
    // Seen from the mannequin the player has gone a quarter of the way round, from +X to +Z. It
    // still faces within 2 degrees of +X, so the angle is near 90.
    EXPECT_GT(flatAngleTo(*dummy, Vec3(0, 0, 4)), 80.0f);
    // The second entry comes at 9.9 s and starts a watch of its own up to 14.9 s; the checks at
    // 14.8 and 15.2 s lie on either side of that end.
    m->onTriggerEnter(player);
    p.seconds(4.9f);  // 14.8 s
    EXPECT_TRUE(m->startStopMoving);
    EXPECT_LT(flatAngleTo(*dummy, Vec3(0, 0, 4)), 2.0f);
    p.seconds(0.4f);
    EXPECT_FALSE(m->startStopMoving);
    EXPECT_EQ(p.started("creak"), 1u) << "its creak sounds once";

    // Had the second entry set the removal anew, the mannequin would last until 44.9 s. The checks
    // at 34.7 and 35.2 s show that the first entry's clock is the one that counts.
    p.seconds(19.5f);  // 34.7 s
    EXPECT_NE(p.find("Mannequin"), nullptr);
    p.seconds(0.5f);
    EXPECT_EQ(p.find("Mannequin"), nullptr) << "gone 35 s after the first entry, not 45";
}

TEST(BedEyes, TheViewTurnsToHerNoFasterThanItsSpeedAndKeepsTheLookControllerOff) {
    // Each bed's view finds its own bed's camera by name.
    for (int bed : {1, 2, 3}) {
        std::string cam = "BedCam" + std::to_string(bed);
        // The first bed's class has no number: bedEyes, then bedEyes2 and bedEyes3.
        std::string cls = bed == 1 ? "bedEyes" : "bedEyes" + std::to_string(bed);
        // BedCam9 carries a TouchLook too, so a view that took just any look controller in the
        // scene could be told from one that finds its own.
        Pieces p(
            json::array({{{"name", "HexlaParent"}, {"position", {0, 0, 5}}},
                         {{"name", cam},
                          {"position", {0, 0, 0}},
                          {"components", {comp("TouchLook"), comp(cls, {{"hexla", "HexlaParent"}, {"speed", 1.5}})}}},
                         {{"name", "BedCam9"}, {"components", {comp("TouchLook")}}}}));
        auto* eyes = p.get<game::UnderBedView>(cam);
        auto* look = p.get<engine::TouchLook>(cam);
        GameObject* view = p.find(cam);
        SCOPED_TRACE(cam);
        EXPECT_EQ(eyes->playerStop.get(), view);
        EXPECT_EQ(eyes->playerStopscript.get(), look);
        // Euler angles are read back from 0 to 360, so -90 appears as 270. The view then faces -X
        // while she stands on +Z, which gives the 90 degrees checked below.
        EXPECT_NEAR(view->transform().localEulerAngles().y, 270, 0.01) << "it starts at (0, -90, 0)";

        p.step(10);
        EXPECT_NEAR(flatAngleTo(*view, Vec3(0, 0, 5)), 90, 0.01) << "idle until she looks under the bed";
        EXPECT_TRUE(look->enabled());

        eyes->lookAtHexla = true;
        float last = flatAngleTo(*view, Vec3(0, 0, 5));
        for (int f = 0; f < 90; ++f) {
            // Switched on again before each step, so the check after it shows that the view turns
            // the controller off every frame and not just once.
            look->setEnabled(true);
            p.step();
            float now = flatAngleTo(*view, Vec3(0, 0, 5));
            // The speed is in radians a second. At 60 frames a second 1.5 comes to about 1.43
            // degrees a frame, so the 90 degrees take about 63 of the 90 frames; the 0.01 allows
            // for rounding.
            EXPECT_LE(last - now, glm::degrees(1.5f * Pieces::kDt) + 0.01f);
            EXPECT_FALSE(look->enabled());
            last = now;
        }
        EXPECT_LT(last, 0.01f) << "it faces her";
    }
}

TEST(Bats, TheZoneTellsTheFollowerAndLetsTheBatsOutOnceAndTheFlightLastsTwoSeconds) {
    for (bool follower : {true, false}) {
        SCOPED_TRACE(follower ? "with a follower" : "without one");
        json zone = comp("batsTrigger", {{"bats", "Bats"}, {"nextTrigger", "Next"}});
        json objects = json::array(
            {boxAt("Player", Vec3(0), "Player"),
             boxAt("Zone", Vec3(0), "Untagged", true, {zone}),
             {{"name", "Bats"}, {"active", false}, {"components", {comp("destroyBats", {{"bats", "Bats"}})}}},
             {{"name", "Next"}, {"active", false}}});
        if (follower) {
            // Object 1 is the zone, and its component 1 is the trigger that follows the box.
            // Without a follower the NOS field stays unset, and the zone must still let the bats
            // out.
            objects[1]["components"][1]["NOS"] = "Maniac";
            // The figure's component is disabled so that it does nothing by itself; the two flags
            // read below then come from the zone.
            objects.push_back({{"name", "Maniac"}, {"components", {comp("AIfollow", {{"enabled", false}})}}});
        }
        Pieces p(objects);
        auto* bats = p.get<game::BatsZone>("Zone");
        bats->onTriggerEnter(p.collider("Zone"));  // its own collider is not the player
        EXPECT_TRUE(p.active("Zone"));
        // No frame runs between this call and the checks after it, so the bats, the next trigger,
        // the zone and the follower's flags must change within the call.
        bats->onTriggerEnter(p.collider("Player"));
        EXPECT_TRUE(p.active("Bats"));
        EXPECT_TRUE(p.active("Next"));
        EXPECT_FALSE(p.active("Zone"));
        if (follower) {
            auto* f = p.get<game::FollowerFigure>("Maniac");
            EXPECT_TRUE(f->seePlayer);
            EXPECT_TRUE(f->FollowPlayer);
        }
        // The flight: 2 s after each time they come on.
        p.seconds(1.9f);
        EXPECT_TRUE(p.active("Bats"));
        p.seconds(0.2f);
        EXPECT_FALSE(p.active("Bats"));
        // The pause is longer than a flight, so a countdown carried over from the first flight
        // would switch the bats off too early in the second.
        p.seconds(3);
        p.path("Bats")->setActive(true);
        p.seconds(1.9f);
        EXPECT_TRUE(p.active("Bats"));
        p.seconds(0.2f);
        EXPECT_FALSE(p.active("Bats"));
    }
}

TEST(Bats, TheFloorZoneAnswersWhatIsTaggedFloorAndNotTheHousesFloor) {
    // The two tags are easily confused: "floor" marks the board that the zone answers, while
    // "golv" is the tag of the floor itself.
    Pieces p(json::array({boxAt("Board", Vec3(0), "floor"),
                          boxAt("Golv", Vec3(0), "golv"),
                          {{"name", "Holder"},
                           {"children",
                            {boxAt("Zone", Vec3(0), "Untagged", true,
                                   {comp("TriggerBats", {{"bats", "Bats2"}, {"triggerHolder", "Holder"}})})}}},
                          {{"name", "Bats2"}, {"active", false}}}));
    auto* zone = p.get<game::FloorBatsZone>("Holder/Zone");
    zone->onTriggerEnter(p.collider("Golv"));
    p.step();
    EXPECT_FALSE(p.active("Bats2"));
    EXPECT_NE(p.find("Holder"), nullptr);
    // The holder is the zone's own parent and takes the zone with it, so the zone pointer must not
    // be used after the next step.
    zone->onTriggerEnter(p.collider("Board"));
    p.step();
    EXPECT_TRUE(p.active("Bats2"));
    EXPECT_EQ(p.find("Holder"), nullptr);
}

TEST(Skull, FallsTheFirstTimeThePlayerPassesAndOnlyThen) {
    Pieces p(json::array({boxAt("Player", Vec3(0), "Player"),
                          boxAt("Hexla", Vec3(0), "hexla"),
                          {{"name", "Skull"},
                           {"position", {0, 2, 0}},
                           {"components", {comp("Rigidbody", {{"isKinematic", true}}), comp("SphereCollider")}}},
                          boxAt("Shelf", Vec3(0), "Untagged", true, {comp("skullTrigger", {{"skull", "Skull"}})})}));
    auto* shelf = p.get<game::FallingSkull>("Shelf");
    shelf->onTriggerEnter(p.collider("Hexla"));
    // A kinematic body is not moved by gravity, so this flag is what holds the skull up; the fall
    // consists of clearing it.
    EXPECT_TRUE(p.kinematic("Skull"));
    shelf->onTriggerEnter(p.collider("Player"));
    EXPECT_FALSE(p.kinematic("Skull"));
    EXPECT_TRUE(shelf->skullFallen);
    // The body is held again by hand, so a second release would be visible as a cleared flag.
    p.get<engine::RigidBody>("Skull")->setKinematic(true);
    shelf->onTriggerEnter(p.collider("Player"));
    EXPECT_TRUE(p.kinematic("Skull")) << "once only";
}

TEST(LoopZone, LoopsWhileThePlayerIsInsideAndEachEntryStartsItFromItsBeginning) {
    Pieces p(json::array({boxAt("Player", Vec3(0), "Player"), boxAt("Hexla", Vec3(0), "hexla"),
                          boxAt("SkibidiTrigger", Vec3(0), "Untagged", true,
                                {comp("AudioSource"), comp("SkibidiTrigger", {{"soundClip", "whisper"}})})}),
             {}, {"whisper"});
    auto* zone = p.get<game::SoundLoopZone>("SkibidiTrigger");
    auto* source = p.get<engine::AudioSource>("SkibidiTrigger");
    // The scene sets neither looping nor a reference to the source: the zone finds the AudioSource
    // on its own object and makes it loop.
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(zone->loopSource.get(), source);

    zone->onTriggerEnter(p.collider("Hexla"));
    EXPECT_FALSE(source->isPlaying());
    zone->onTriggerEnter(p.collider("Player"));
    EXPECT_TRUE(source->isPlaying());
    // Lets the loop run for 0.6 s, so a restart by the second entry would bring the time back to
    // near 0, under the 0.5 asked for.
    p.seconds(0.6f);
    zone->onTriggerEnter(p.collider("Player"));  // a second collider of the player: the loop runs on
    EXPECT_GT(source->time(), 0.5f);
    zone->onTriggerExit(p.collider("Player"));
    EXPECT_FALSE(source->isPlaying());
    zone->onTriggerEnter(p.collider("Player"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.01f) << "from its beginning";
    // Three entries of the player give two starts: the one made while the loop was running adds
    // none.
    EXPECT_EQ(p.started("whisper"), 2u);
}

TEST(LoopZone, ALoopStoppedFromOutsideSoundsAgainAtTheNextEntry) {
    // The end of the day stops the loop of a player caught inside and puts the player to bed
    // without an exit: the zone must not stay silent for the rest of the game.
    Pieces p(json::array({boxAt("Player", Vec3(0), "Player"),
                          boxAt("SkibidiTrigger", Vec3(0), "Untagged", true,
                                {comp("AudioSource"), comp("SkibidiTrigger", {{"soundClip", "whisper"}})})}),
             {}, {"whisper"});
    auto* zone = p.get<game::SoundLoopZone>("SkibidiTrigger");
    auto* source = p.get<engine::AudioSource>("SkibidiTrigger");
    zone->onTriggerEnter(p.collider("Player"));
    // Stops the source without telling the zone, which has seen an entry and no exit. The next
    // entry must start the loop all the same.
    source->stop();
    p.seconds(1);
    zone->onTriggerEnter(p.collider("Player"));
    EXPECT_TRUE(source->isPlaying());
}

TEST(ManiacHolders, EachBreathReplacesTheLastAndTheVoiceSoundsWhereItIs) {
    Pieces p(
        json::array(
            {{{"name", "Breath"},
              {"components",
               {comp("AudioSource", {{"clip", "first"}}),
                comp("maniacBreath",
                     {{"breathSlow", "slow"}, {"breathFast", "fast"}, {"hurt", "ow"}, {"freezed", "ice"}})}}},
             {{"name", "Voice"},
              {"position", {2, 1, 0}},
              {"components",
               {comp("AudioSource"),
                comp("maniacScream", {{"seePlayerSound", "cry"}, {"hitSword", "clang"}, {"scream", "shriek"}})}}}}),
        {}, {"first", "slow", "fast", "ow", "ice", "cry", "clang", "shriek"});
    auto* breath = p.get<game::ManiacBreath>("Breath");
    auto* source = p.get<engine::AudioSource>("Breath");
    EXPECT_EQ(p.started("first"), 1u) << "its own clip sounds as it starts";
    // Set as the clip but not yet played: the slow breath comes last in the rows below, and its
    // count of starts is still 1 after that call.
    EXPECT_EQ(source->clip.name, "slow") << "and the slow breath is next";
    struct Row {
        // The calls are held as member pointers, so one loop can put each through the same three
        // checks: the clip is replaced, it plays, and it has started once.
        void (game::ManiacBreath::*call)();
        const char* clip;
    } rows[] = {{&game::ManiacBreath::maniacBreathFast, "fast"},
                {&game::ManiacBreath::maniachurt, "ow"},
                {&game::ManiacBreath::maniafreezed, "ice"},
                {&game::ManiacBreath::maniacBreathSlow, "slow"}};
    for (auto& r : rows) {
        (breath->*r.call)();
        EXPECT_EQ(source->clip.name, r.clip);
        EXPECT_TRUE(source->isPlaying()) << r.clip;
        EXPECT_EQ(p.started(r.clip), 1u) << r.clip;
    }

    auto* voice = p.get<game::ManiacScream>("Voice");
    // This sound goes through the holder's own source, so it shows as that source's clip. The
    // scream and the sword sounds below are looked for among the started sounds instead.
    voice->maniacSeePlayer();
    EXPECT_EQ(p.get<engine::AudioSource>("Voice")->clip.name, "cry");
    voice->screamAloud();
    voice->swordHit();
    // A second hit with no time between; two starts mean that it neither waits for the first nor
    // is swallowed by it.
    voice->swordHit();
    EXPECT_EQ(p.started("clang"), 2u) << "free-standing sounds overlap";
    auto shriek = p.sounds().of(engine::RecordingMixer::Kind::Start, "shriek");
    ASSERT_EQ(shriek.size(), 1u);
    // The scream must sound at the place of the Voice object, so the recorded position is compared
    // with the one in the scene.
    EXPECT_EQ(shriek[0].position, Vec3(2, 1, 0));
}
