// The plates and puzzles: the screw plates, the pressure plate and its sliding door, the tunnel
// lock, the secret door's trigger and the sliding tiles.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/house/OutdoorScrewPlate.h"
#include "game/house/ScrewPlate.h"
#include "game/house/SecretDoorZone.h"
#include "game/house/SlidingDoor.h"
#include "game/house/SlidingTile.h"
#include "game/house/TunnelLock.h"
#include "game/items/PlatePuzzleProgress.h"
#include "game/items/PressurePlate.h"
#include "tests/game/props_fixture.h"

using namespace props;

namespace {

// Hosts the screws' routines, as the interaction ray does.
struct ScrewDriver : engine::Component {};

// Builds the scene for a plate component of class cls: the objects Screw1, Screw2 and so on, then
// one object named Plate that carries the component. The component's fields refer to the screws by
// object name, so field and object share one spelling and the count starts at 1. With 2 screws it
// gets the fields Screw1 and Screw2. The test looks the objects up by these same names.
json plate(const char* cls, int screws) {
    json c = comp(cls);
    json objects = json::array();
    for (int k = 1; k <= screws; ++k) {
        c["Screw" + std::to_string(k)] = "Screw" + std::to_string(k);
        objects.push_back({{"name", "Screw" + std::to_string(k)}});
    }
    // The component goes in after the loop because its screw fields must be complete by then. The
    // body starts kinematic, and the test reads the plate's fall from that flag going off.
    objects.push_back(
        {{"name", "Plate"}, {"components", {comp("Rigidbody", {{"isKinematic", true}}), comp("BoxCollider"), c}}});
    return objects;
}

}  // namespace

TEST(ScrewPlates, EachScrewGoesAfterPointEightSecondsAndThePlateFallsASecondAfterTheLast) {
    // For both plate classes one row turns out every screw and one leaves a single screw in, so
    // the fall is shown to depend on the last flag and not on time alone.
    struct Row {
        const char* cls;
        int screws, turned;
        bool falls;
    } rows[] = {{"skruvplatta", 2, 2, true},
                {"skruvplatta", 2, 1, false},
                {"skruvplattaOutside", 4, 4, true},
                {"skruvplattaOutside", 4, 3, false}};
    for (auto r : rows) {
        SCOPED_TRACE(std::string(r.cls) + ", " + std::to_string(r.turned) + " out");
        Pieces p(plate(r.cls, r.screws));
        auto* host = p.w().createObject("Ray")->addComponent<ScrewDriver>();
        for (int k = 1; k <= r.turned; ++k) {
            if (r.screws == 2) {
                // Raising a screw's flag and running its routine are two separate acts of the
                // caller. The test does both, flag first, with no frame between them.
                auto* pl = p.get<game::ScrewPlate>("Plate");
                (k == 1 ? pl->skruv1 : pl->skruv2) = true;
                host->startRoutine(k == 1 ? pl->Screw1Bort() : pl->Screw2Bort());
            } else {
                auto* pl = p.get<game::OutdoorScrewPlate>("Plate");
                bool* flags[4] = {&pl->skruv1, &pl->skruv2, &pl->skruv3, &pl->skruv4};
                *flags[k - 1] = true;
                host->startRoutine(k == 1   ? pl->Screw1Bort()
                                   : k == 2 ? pl->Screw2Bort()
                                   : k == 3 ? pl->Screw3Bort()
                                            : pl->Screw4Bort());
            }
            // The gap is shorter than a routine's 0.8 s, so routines overlap on the one host: when
            // screw 2 starts, screw 1 still has 0.5 s to go.
            p.seconds(0.3f);
        }
        // The last screw went in 0.3 s ago.
        p.seconds(0.45f);
        // 0.3 + 0.45 puts this at 0.75 s, just under the 0.8 s limit; the next wait brings it to
        // 0.85 s, just over.
        EXPECT_NE(p.find("Screw" + std::to_string(r.turned)), nullptr);
        p.seconds(0.1f);
        EXPECT_EQ(p.find("Screw" + std::to_string(r.turned)), nullptr) << "0.8 s after its routine started";
        if (r.turned < r.screws) {
            EXPECT_NE(p.find("Screw" + std::to_string(r.screws)), nullptr);
        }
        EXPECT_TRUE(p.kinematic("Plate"));
        p.seconds(0.2f);  // 1.05 s after the last flag
        // One comparison serves both kinds of row: a plate with all its screws out must have lost
        // its kinematic flag, and one with a screw left must have kept it.
        EXPECT_EQ(!p.kinematic("Plate"), r.falls);
        // The long wait shows that the outcome is final: 3 screws of 4 do not bring the plate down
        // later either.
        p.seconds(20);
        EXPECT_EQ(!p.kinematic("Plate"), r.falls);
    }
}

namespace {

// A pressure plate wired to a sliding door, with a player to press it and another tagged body that
// must not. The door's travel runs along x between 16.31 (open) and 20.60735 (shut), and its
// placed x of 18 lies between the two. With weight set, the plate starts with ironKlumpOnPlace
// true.
struct Plate : Pieces {
    game::SlidingDoor* door;
    game::PressurePlate* plate;
    explicit Plate(bool weight = false)
        : Pieces(json::array({boxAt("Player", Vec3(0), "Player"),
                              boxAt("Hexla", Vec3(0), "hexla"),
                              {{"name", "Progress"}, {"components", {comp("haveObjects")}}},
                              {{"name", "SlideDoor"},
                               {"position", {18, 1.5, -4}},
                               {"components", {comp("AudioSource", {{"clip", "slide"}}), comp("doorSlide")}}},
                              boxAt("Plate", Vec3(17, 0, 3), "Untagged", true,
                                    {comp("tryckplatta", {{"slideDoor", "SlideDoor"},
                                                          {"ironKlumpOnPlace", weight},
                                                          {"standOnPlatta", "Progress"},
                                                          {"tryckplattaLjud", "click"},
                                                          {"soundHolder", "SlideDoor"}})})}),
                 {}, {"slide", "click"}) {
        door = get<game::SlidingDoor>("SlideDoor");
        plate = get<game::PressurePlate>("Plate");
    }
    float x() { return find("SlideDoor")->transform().position().x; }
    size_t slideStops() { return sounds().count(engine::RecordingMixer::Kind::Stop, "slide"); }
};

}  // namespace

TEST(PressurePlate, TheDoorSlidesOpenWhileThePlayerStandsOnItAndShutsWhenTheyStepOff) {
    Plate p;
    // Shut at start; like every frame's step it may pass its end by one frame's slide.
    EXPECT_GE(p.x(), 20.60735f);
    EXPECT_LE(p.x(), 20.60735f + 3 * Pieces::kDt + 1e-4f);
    auto* progress = p.get<game::PlatePuzzleProgress>("Progress");
    p.plate->onTriggerEnter(p.collider("Hexla"));
    // The door may rest slightly past 20.60735, so the later distances are measured from where it
    // really stands.
    float rest = p.x();
    p.step();
    EXPECT_FLOAT_EQ(p.x(), rest) << "only the player presses it";

    p.plate->onTriggerEnter(p.collider("Player"));
    EXPECT_TRUE(progress->playerStandOnPlatta);
    EXPECT_EQ(p.started("click"), 1u);
    EXPECT_EQ(p.started("slide"), 1u);
    p.step(6);
    EXPECT_NEAR(p.x(), rest - 3 * 6 * Pieces::kDt, 1e-3) << "3 m/s";
    // A negative time means not reached yet. The loop gives up after 200 frames, and the value
    // left at -1 then fails the check below it instead of hanging the test.
    double opened = -1;
    for (int f = 0; f < 200 && opened < 0; ++f) {
        p.step();
        if (p.door->maxH) opened = p.now();
    }
    // From a rest at 20.60735 the way is 4.29735 m, about 1.43 s at 3 m/s, so maxH is expected at
    // about 1.45 on the clock.
    EXPECT_NEAR(opened, 0.017 + (rest - 16.31) / 3, 0.05);
    EXPECT_LE(p.x(), 16.31f);
    p.step(30);
    EXPECT_LE(p.x(), 16.31f);
    EXPECT_GE(p.x(), 16.31f - 3 * Pieces::kDt) << "it stops at its end";
    auto* source = p.get<engine::AudioSource>("SlideDoor");
    EXPECT_FALSE(source->isPlaying()) << "its sound stops at the end";
    EXPECT_EQ(p.slideStops(), 1u) << "once";
    EXPECT_EQ(p.find("SlideDoor")->transform().position().y, 1.5f);
    EXPECT_EQ(p.find("SlideDoor")->transform().position().z, -4.0f);

    // Off, on again half-way, off: it turns back at once each time, its sound from the start.
    p.plate->onTriggerExit(p.collider("Player"));
    EXPECT_FALSE(progress->playerStandOnPlatta);
    while (p.x() < 18.5f) p.step();
    p.plate->onTriggerEnter(p.collider("Player"));
    float at = p.x();
    p.step();
    EXPECT_LT(p.x(), at) << "it reverses in the next frame";
    p.plate->onTriggerExit(p.collider("Player"));
    // The sound starts once for every change of direction: on, off, on and off make 4.
    EXPECT_EQ(p.started("slide"), 4u);
    double shut = -1;
    for (int f = 0; f < 200 && shut < 0; ++f) {
        p.step();
        if (p.door->maxV) shut = p.now();
    }
    ASSERT_GT(shut, 0);
    EXPECT_GE(p.x(), 20.60735f);
    EXPECT_FALSE(source->isPlaying());
    // The count is taken after the door has shut, so the check concerns just the frames that
    // follow and not the stops made on the way.
    size_t stops = p.slideStops();
    p.step(10);
    EXPECT_EQ(p.slideStops(), stops) << "a shut door stops its sound once";
}

// The 4.3 m slide takes about 1.43 s, so 2 s is enough to open the door and the 3 s after the exit
// would be enough to shut it again. Finding it still open therefore shows that stepping off had no
// effect.
TEST(PressurePlate, AWeightOnItHoldsTheDoorOpenForGood) {
    Plate p(true);
    p.plate->onTriggerEnter(p.collider("Player"));
    EXPECT_EQ(p.started("click"), 0u) << "the player's steps no longer count";
    p.seconds(2);
    p.plate->onTriggerExit(p.collider("Player"));
    p.seconds(3);
    EXPECT_LE(p.x(), 16.31f);
    EXPECT_TRUE(p.door->plattaTryck);
}

TEST(TunnelLock, ThePlayerWalkingIntoItSwingsItAwayOnceAndItIsGoneTwentySecondsLater) {
    json player = {
        {"name", "Player"},
        {"tag", "Player"},
        {"position", {0, 0, 3}},
        {"components", {comp("CharacterController", {{"height", 2}, {"radius", 0.3}, {"center", {0, 1, 0}}})}}};
    // The lock has two boxes: a solid one 0.2 m thick that blocks the way, and a trigger 1.5 m
    // thick around it that reaches out towards the player.
    Pieces p(json::array({player,
                          boxAt("Hexla", Vec3(0, 0, -5), "hexla"),
                          {{"name", "Lock"},
                           {"position", {0, 1, 0}},
                           {"components",
                            {comp("BoxCollider", {{"size", {3, 2, 0.2}}}),
                             comp("BoxCollider", {{"isTrigger", true}, {"size", {3, 2, 1.5}}}), comp("AudioSource"),
                             comp("Animation", {{"clips", {"TunnelLock"}}}),
                             comp("moveTunnellock", {{"ObjectLjud", "clank"}})}}}}),
             {{"TunnelLock", 1.5f}}, {"clank"});
    auto* lock = p.get<game::TunnelLock>("Lock");
    auto* body = p.get<engine::CharacterController>("Player");
    // Unhindered, the move would end at z = -1. The solid box's face is at 0.1 and the player's
    // radius is 0.3, so the player should stop near 0.4.
    body->move(Vec3(0, 0, -4));
    EXPECT_GT(p.find("Player")->transform().position().z, 0.2f) << "the lock stops the player";
    lock->onTriggerEnter(p.collider("Hexla"));
    EXPECT_FALSE(lock->LockMoved);
    lock->onTriggerEnter(*body);
    EXPECT_TRUE(lock->LockMoved);
    EXPECT_TRUE(p.playing("Lock", "TunnelLock"));
    EXPECT_EQ(p.started("clank"), 1u);
    p.step(2);
    body->move(Vec3(0, 0, -4));
    EXPECT_LT(p.find("Player")->transform().position().z, -0.5f) << "and lets the player through from then on";
    lock->onTriggerEnter(*body);
    EXPECT_EQ(p.started("clank"), 1u) << "once";
    // Two frames have passed since the trigger, so this lands a little after 19.8 s, and the next
    // wait carries it past 20 s.
    p.seconds(19.8f);
    EXPECT_NE(p.find("Lock"), nullptr);
    p.seconds(0.3f);
    EXPECT_EQ(p.find("Lock"), nullptr) << "gone 20 s after";
}

TEST(SecretDoor, ThePlayerInTheArmedTriggerOpensTheDoorFully) {
    // The zone's doorTrigger field names the zone's own object, which is why that object is
    // expected to be gone after one use. DoorSound starts inactive, so finding it active shows
    // that the zone switched it on.
    Pieces p(
        json::array(
            {boxAt("Player", Vec3(0, 0, 5), "Player"),
             {{"name", "SecretDoor"}, {"components", {comp("Animation", {{"clips", {"SecretDoorOpen"}}})}}},
             {{"name", "DoorSound"}, {"active", false}},
             {{"name", "SecretDoorTrigger"},
              {"components",
               {comp("BoxCollider", {{"isTrigger", true}}),
                comp("openSecretDoorTrigger",
                     {{"door", "SecretDoor"}, {"doorljud", "DoorSound"}, {"doorTrigger", "SecretDoorTrigger"}})}}}}),
        {{"SecretDoorOpen", 2}});
    p.get<game::SecretDoorZone>("SecretDoorTrigger")->onTriggerEnter(p.collider("Player"));
    p.step();
    EXPECT_TRUE(p.playing("SecretDoor", "SecretDoorOpen"));
    EXPECT_TRUE(p.active("DoorSound"));
    EXPECT_EQ(p.find("SecretDoorTrigger"), nullptr);
}
