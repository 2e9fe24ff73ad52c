// The car driven in a small garage: the drive buttons, the sensors at the garage's front and back,
// the wall that cracks and breaks, the loose parts that come off, and the ending that follows the
// escape. The car is moved by code in small steps, as its clips would move it, so that each test
// decides where it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/escape/BonnetLossZone.h"
#include "game/escape/CarReverseButton.h"
#include "game/escape/CarState.h"
#include "game/escape/FallenCarDoor.h"
#include "game/escape/GarageBackSensor.h"
#include "game/escape/GarageFrontSensor.h"
#include "game/media_fixture.h"
#include "game/music/NightmareHuntMusic.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;

// The car is 2 m long; the front sensor is at z 0, the back one at z 10, the bonnet's zone at 3.
constexpr float kFrontStop = 1.0f;
// At either stop the car reaches 0.2 m into a sensor 0.4 m deep: at z 9 it covers z 8 to 10, and
// the back sensor 9.8 to 10.2. A changed stop or box size must keep an overlap, or the arrival
// goes unnoticed.
constexpr float kBackStop = 9.0f;

// Components name the objects they work with by path, so renaming or moving an object means
// changing those strings too. The forward button starts hidden, which makes reverse the first
// drive. The bonnet starts at z 4.5, short of its zone at 3; backing off leads away from the zone,
// and the first drive forward passes it.
const char* kGarage = R"json({"objects": [
  {"name": "GameController", "components": [{"type": "checkTheCar"}]},
  {"name": "Hexla"},
  {"name": "HexlaRagdoll(Clone)"
},
  {"name": "HuntMusic", "components": [{"type": "AudioSource", "volume": 0.7}, {"type": "fadeUpDownHexlaHunt"}]},
  {"name": "HUD", "children": [
    {"name": "Forward", "active": false, "components": [{"type": "Button"},
      {"type": "forwardCar", "carAnimation": "Car", "forwardButton": "HUD/Forward", "outOffCarButton": "HUD/Out",
       "carSensorFront": "FrontSensor", "carForwardSound": "Sounds/Forward", "engineOnSound": "Sounds/EngineOn",
       "backCrashSound": "Sounds/BackCrash", "CarHitTriggers": "Car/HitTriggers", "optionButton": "HUD/Options",
       "escapeMusic": "EscapeMusic", "mainMusic": "MainMusic", "gameController": "GameController",
       "btn1": "HUD/Forward"}]},
    {"name": "Reverse", "components": [{"type": "Button"},
      {"type": "reverseCar", "carAnimation": "Car", "reverseButton": "HUD/Reverse", "outOffCarButton": "HUD/Out",
       "carReverseSound1": "Sounds/Reverse", "engineOnSound": "Sounds/EngineOn",
       "frontCrashSound": "Sounds/Crash", "frontCrashSound2": "Sounds/CrashPort",
       "CarHitTriggers": "Car/HitTriggers", "optionButton": "HUD/Options", "gameController": "GameController",
       "btn1": "HUD/Reverse"}]},
    {"name": "Out"},
    {"name": "Options"},
    {"name": "OpenTheDoorFirst", "active": false},
    {"name": "TheEnd", "active": false}]},
  {"name": "Sounds", "children": [
    {"name": "Forward", "active": false}, {"name": "Reverse", "active": false},
    {"name": "EngineOn"}, {"name": "BackCrash", "active": false},
    {"name": "Crash", "active": false}, {"name": "CrashPort", "active": false}]},
  {"name": "EscapeMusic", "active": false},
  {"name": "MainMusic"},
  {"name": "Car", "tag": "car", "position": [0, 0.5, 5],
   "components": [{"type": "BoxCollider", "size": [1, 1, 2]},
                  {"type": "Animation", "clips": ["CarForward", "CarEscape", "CarReverse", "CarReverse2"]}],
   "children": [
    {"name": "Head", "components": [{"type": "Animation", "clips": ["HeadForward", "HeadBackward"]}]},
    {"name": "HitTriggers", "active": false,
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.2, 2.2]}]},
    {"name": "Bonnet", "tag": "motorhuvClosed", "position": [0, 0.55, -0.5],
     "components": [{"type": "BoxCollider", "size": [0.9, 0.05, 0.9]}, {"type": "Rigidbody", "isKinematic": true}]},
    {"name": "BootLid", "tag": "bakluckaLocked", "position": [0, 0.55, 0.7],
     "components": [{"type": "BoxCollider", "size": [0.9, 0.05, 0.5]}, {"type": "Rigidbody", "isKinematic": true}]}]},
  {"name": "FrontSensor", "position": [0, 0.5, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 0.4]},
    {"type": "carFrontSensor", "gameController": "GameController", "forwardButton": "HUD/Forward",
     "ReverseButton": "HUD/Reverse", "outOffCarButton": "HUD/Out", "brickWallStart": "WallStart",
     "brickWallBroken": "WallBroken", "brokenTextureMin": "crackMin", "brokenTextureMax": "crackMax",
     "camInCar": "InCarCam", "escapeCam": "EscapeCam", "escapeCamNoHexla": "EscapeCamNoHexla", "hexla": "Hexla",
     "dust1": "Dust1", "dust2": "Dust2", "headAnim": "Car/Head", "carForwardSound": "Sounds/Forward",
     "engineOnSound": "Sounds/EngineOn", "crashSound": "Sounds/Crash", "crashSoundPort": "Sounds/CrashPort",
     "CarHitTriggers": "Car/HitTriggers", "shouldOpenDoorFirstText": "HUD/OpenTheDoorFirst",
     "optionButton": "HUD/Options"}]},
  {"name": "BackSensor", "position": [0, 0.5, 10],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 0.4]},
    {"type": "carBackSensor", "gameController": "GameController", "forwardButton": "HUD/Forward",
     "ReverseButton": "HUD/Reverse", "baklucka": "Car/BootLid", "outOffCarButton": "HUD/Out",
     "headAnim": "Car/Head", "carReverseSound1": "Sounds/Reverse", "engineOnSound": "Sounds/EngineOn",
     "crashSound": "Sounds/BackCrash", "CarHitTriggers": "Car/HitTriggers", "optionButton": "HUD/Options"}]},
  {"name": "BonnetZone", "position": [0, 0.5, 3],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 0.4]},
                  {"type": "motorhuvLoss", "motorhuv": "Car/Bonnet"}]},
  {"name": "WallStart", "position": [0, 1, -0.5],
   "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["brick"]}]},
  {"name": "WallBroken", "active": false},
  {"name": "Dust1", "active": false}, {"name": "Dust2", "active": false},
  {"name": "InCarCam"},
  {"name": "EscapeCam", "active": false, "components": [{"type": "theEndCarEscape", "GameController": "GameController",
    "theEndText": "HUD/TheEnd", "time": 2, "time2": 3, "HexlaHuntMusicHolder": "HuntMusic"}]},
  {"name": "EscapeCamNoHexla", "active": false, "components": [{"type": "theEndCarEscape",
    "GameController": "GameController", "theEndText": "HUD/TheEnd", "time": 2, "time2": 3,
    "HexlaHuntMusicHolder": "HuntMusic"}]}]
})json";

// Tests click a button, move the car with driveTo and read the outcome from CarState, the sensors
// and the objects that are active. The scene loader keeps a pointer to this object, so it must
// stay where it was built.
struct Garage {
    testing_support::TestWorld t;
    std::vector<std::string> loads;
    game::CarState* car = nullptr;
    game::GarageFrontSensor* front = nullptr;
    game::GarageBackSensor* back = nullptr;

    // Assets and settings go in before the scene is loaded; the port's state goes in after it,
    // being a field of the loaded sensor.
    explicit Garage(int difficulty = 1, bool portOpen = true) {
        for (const char* c : {"CarForward", "CarEscape", "CarReverse", "CarReverse2", "HeadForward", "HeadBackward"})
            game_test::addClip(t, c, 1, engine::WrapMode::Once);
        for (const char* tex : {"crackMin", "crackMax", "bricks"})
            t.assets.put<engine::Texture>(tex, std::make_shared<engine::Texture>());
        auto brick = std::make_shared<engine::Material>();
        brick->name = "brick";
        brick->mainTexture = "bricks";
        t.assets.put<engine::Material>("brick", brick);
        // Records the name and reports success without loading anything, so the garage stays up
        // after the ending asks for the menu and can still be looked at.
        t.world->setSceneLoader([this](engine::World&, const std::string& name) {
            loads.push_back(name);
            return true;
        });
        t.world->settings().setInt("DiffData", difficulty);
        t.world->settings().setInt("teddyInPlace", 1);
        auto errors = t.load(kGarage);
        // errors.front() is evaluated only when the expectation fails, so it is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        car = t.find("GameController")->getComponent<game::CarState>();
        front = t.find("FrontSensor")->getComponent<game::GarageFrontSensor>();
        back = t.find("BackSensor")->getComponent<game::GarageBackSensor>();
        // The scene has no port object; the tests open and shut the port through this flag alone.
        front->garagedoorOpen = portOpen;
        render().fog = true;
        t.step();
    }
    engine::RenderSettings& render() { return t.world->system<engine::RenderSystem>()->settings(); }
    GameObject* at(const char* path) const { return t.path(path); }
    // Looks at the object's own flag, not at its parents', and a missing object counts as hidden.
    // A false result does not tell "hidden" from "not there".
    bool shown(const char* path) const { return at(path) && at(path)->activeSelf(); }
    bool playing(const char* clip) const { return at("Car")->getComponent<engine::Animation>()->isPlaying(clip); }
    bool headPlaying(const char* clip) const {
        return at("Car/Head")->getComponent<engine::Animation>()->isPlaying(clip);
    }
    void click(const char* button) { at(button)->getComponent<engine::Button>()->click(); }
    // Something a test watches after every frame, such as the moment a part comes off.
    std::function<void()> each = [] {};
    // The watcher runs after the step, so it sees the finished frame. Calling t.step() directly
    // skips it.
    void frame() {
        t.step();
        each();
    }
    void wait(float seconds) {
        // Turns seconds into frames at 60 a second, rounding up. Taking off 0.001 keeps float
        // error from adding a frame: 1.05 s may come out a hair above 63 and would then round up
        // to 64.
        for (int i = 0, n = static_cast<int>(std::ceil(seconds * 60 - 1e-3f)); i < n; ++i) frame();
    }
    double now() const { return t.world->time().time; }
    // Drives the car to z, 0.1 m a frame, as a clip would.
    void driveTo(float z) {
        engine::Transform& tr = at("Car")->transform();
        // The last step is just the distance left, so the car lands on z and does not swing past
        // it. From 5 to 9 takes about 40 frames, from 9 to 1 about 80; the limit of 400 ends the
        // loop if something holds the car back.
        for (int i = 0; i < 400 && std::abs(tr.position().z - z) > 1e-3f; ++i) {
            engine::Vec3 p = tr.position();
            p.z += std::clamp(z - p.z, -0.1f, 0.1f);
            tr.setPosition(p);
            frame();
        }
        for (int i = 0; i < 3; ++i) frame();
    }
    // Needs no wait at the end, unlike forward(): the forward button is offered as soon as the car
    // has arrived at the back.
    void reverse() {
        click("HUD/Reverse");
        driveTo(kBackStop);
    }
    // With the port open each of the first two calls adds a crack. The drive after those is the
    // escape, from which the buttons do not come back, so a test does that one step by step.
    void forward() {
        click("HUD/Forward");
        driveTo(kFrontStop);
        wait(1.05f);  // the buttons come back a second after the crash
    }
    const std::string& wallTexture() const {
        return at("WallStart")->getComponent<engine::MeshRenderer>()->currentMaterial(0).mainTexture;
    }
};

// The rows are steps of one round trip on the same Garage, so their order matters: each begins
// where the one before it ended.
TEST(CarEscape, EachArrivalStopsTheCarAndOffersTheOtherDirection) {
    Garage g;
    struct Row {
        const char* step;
        bool forwardOK, reverseOK, carMoving;
        bool forwardShown, reverseShown;
    };
    // After reverse is pressed both flags are false, and the arrival at the back sets forwardOK.
    // Pressing forward leaves forwardOK true; the arrival at the front swaps it for reverseOK.
    const Row rows[] = {
        {"reverse pressed", false, false, true, false, false},
        {"at the back", true, false, false, true, false},
        {"forward pressed", true, false, true, false, false},
        {"at the front", false, true, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        // Comparing two const char* with == would compare addresses, so the name is made a
        // std::string first.
        std::string step = r.step;
        if (step == "reverse pressed") g.click("HUD/Reverse");
        if (step == "at the back") g.driveTo(kBackStop);
        if (step == "forward pressed") g.click("HUD/Forward");
        if (step == "at the front") {
            g.driveTo(kFrontStop);
            g.wait(1.05f);
        }
        EXPECT_EQ(g.car->forwardOK, r.forwardOK);
        EXPECT_EQ(g.car->reverseOK, r.reverseOK);
        EXPECT_EQ(g.car->carMoving, r.carMoving);
        EXPECT_EQ(g.shown("HUD/Forward"), r.forwardShown);
        EXPECT_EQ(g.shown("HUD/Reverse"), r.reverseShown);
        EXPECT_EQ(g.shown("HUD/Out"), !r.carMoving) << "no getting out while the car moves";
        EXPECT_EQ(g.shown("HUD/Options"), !r.carMoving);
        EXPECT_EQ(g.shown("Car/HitTriggers"), r.carMoving) << "the hit triggers are armed only during a drive";
    }
    EXPECT_TRUE(g.shown("Sounds/EngineOn"));
    EXPECT_FALSE(g.shown("Sounds/Forward"));
}

TEST(CarEscape, TheFirstDriveBackIsItsOwnClipAndEveryLaterOneTheOther) {
    Garage g;
    g.click("HUD/Reverse");
    // No frame has run since the click, so the clip and the sounds must change within the click
    // itself.
    EXPECT_TRUE(g.playing("CarReverse"));
    EXPECT_TRUE(g.shown("Sounds/Reverse"));
    EXPECT_FALSE(g.shown("Sounds/EngineOn"));
    g.driveTo(kBackStop);
    EXPECT_FALSE(g.shown("Sounds/Reverse"));
    EXPECT_TRUE(g.headPlaying("HeadBackward"));
    // Each pass starts with a crash at the front, so the wall has two cracks when the loop ends. A
    // further pass would begin with the escape drive, which offers no way back.
    for (int drive = 2; drive <= 3; ++drive) {
        SCOPED_TRACE(drive);
        g.forward();
        g.click("HUD/Reverse");
        EXPECT_TRUE(g.playing("CarReverse2"));
        EXPECT_FALSE(g.playing("CarReverse"));
        // The crash in forward() turned this sound on, so the new reverse has to turn it off.
        EXPECT_FALSE(g.shown("Sounds/Crash")) << "the crash sounds stop when the car backs away";
        g.driveTo(kBackStop);
    }
}

TEST(CarEscape, TwoCracksThenTheThirdCrashBreaksTheWallAndTheEscapeViewTakesOver) {
    for (int difficulty : {1, 2, 3, 4}) {
        SCOPED_TRACE(difficulty);
        Garage g(difficulty);
        g.reverse();
        g.forward();
        // The counter follows the damage: 1 goes with "crackMin" and the first dust, 2 with
        // "crackMax" and the second, and the next drive forward plays CarEscape.
        EXPECT_EQ(g.front->hitGaragedoorCounter, 1);
        EXPECT_EQ(g.wallTexture(), "crackMin");
        EXPECT_TRUE(g.shown("Dust1"));
        EXPECT_FALSE(g.shown("Dust2"));
        EXPECT_TRUE(g.shown("Sounds/Crash"));
        g.reverse();
        g.forward();
        EXPECT_EQ(g.front->hitGaragedoorCounter, 2);
        EXPECT_EQ(g.wallTexture(), "crackMax");
        EXPECT_TRUE(g.shown("Dust2"));
        EXPECT_TRUE(g.shown("WallStart"));
        g.reverse();

        // Clicked here and not through forward(), so that the clip, the music and the hit triggers
        // can be checked before the car reaches the wall.
        g.click("HUD/Forward");
        EXPECT_TRUE(g.playing("CarEscape")) << "after two cracks the forward drive goes through";
        EXPECT_TRUE(g.shown("EscapeMusic"));
        EXPECT_FALSE(g.shown("MainMusic"));
        EXPECT_FALSE(g.shown("Car/HitTriggers")) << "the escape drive does not arm the hit triggers";
        g.driveTo(kFrontStop);
        EXPECT_FALSE(g.shown("WallStart"));
        EXPECT_TRUE(g.shown("WallBroken"));
        EXPECT_FALSE(g.shown("InCarCam"));
        EXPECT_FALSE(g.shown("Hexla"));
        bool practice = difficulty == 4;
        EXPECT_EQ(g.shown("EscapeCamNoHexla"), practice);
        EXPECT_EQ(g.shown("EscapeCam"), !practice);
        EXPECT_FALSE(g.render().fog);
        // The scene holds an object of this name from the start, so a null here means that the
        // escape removed it.
        EXPECT_EQ(g.t.find("HexlaRagdoll(Clone)"), nullptr);
        EXPECT_FALSE(g.shown("HUD/Options"));
        // An ordinary crash brings the buttons back after a second, so this waits past that
        // moment. The ending's caption is not due until 2 s.
        g.wait(1.1f);
        EXPECT_FALSE(g.shown("HUD/Reverse")) << "no drive back from the escape";
        EXPECT_FALSE(g.shown("HUD/Out"));
    }
}

TEST(CarEscape, WithThePortShutTheCarBouncesOffItAndTheHintShowsOnlyTheFirstTime) {
    Garage g(1, false);
    for (int crash = 1; crash <= 3; ++crash) {
        SCOPED_TRACE(crash);
        g.reverse();
        g.click("HUD/Forward");
        g.driveTo(kFrontStop);
        EXPECT_TRUE(g.headPlaying("HeadForward")) << "the driver's head jerks forward";
        EXPECT_TRUE(g.shown("Sounds/CrashPort"));
        EXPECT_FALSE(g.shown("Sounds/Crash"));
        EXPECT_FALSE(g.shown("HUD/OpenTheDoorFirst")) << "not before the car has come to rest";
        // The hint comes up about 1 s after the crash and stays for 3 s, so it goes at about 4 s.
        // The checks after the next two waits, of 2.8 s and 0.2 s, fall just before and just after
        // that.
        g.wait(1.05f);
        EXPECT_EQ(g.front->hitGaragedoorCounter, 0) << "a shut port never cracks the wall";
        EXPECT_EQ(g.wallTexture(), "bricks");
        EXPECT_FALSE(g.shown("Dust1"));
        EXPECT_EQ(g.shown("HUD/OpenTheDoorFirst"), crash == 1);
        g.wait(2.8f);
        EXPECT_EQ(g.shown("HUD/OpenTheDoorFirst"), crash == 1) << "up for 3 s";
        g.wait(0.2f);
        EXPECT_FALSE(g.shown("HUD/OpenTheDoorFirst"));
    }
    // Opened now, the next crash is the first crack.
    g.front->garagedoorOpen = true;
    // The three crashes with the port shut left the counter at 0, so it must read 1 now, not 4.
    g.reverse();
    g.forward();
    EXPECT_EQ(g.front->hitGaragedoorCounter, 1);
}

// Both parts go through the same drives, each watched in a Garage of its own. A part counts as off
// at the first frame in which it has no parent, and as gone at the first in which it no longer
// exists.
TEST(CarEscape, TheBootLidAndTheBonnetComeOffOnceEachAndAreGoneEightSecondsLater) {
    struct Row {
        const char* part;
        const char* path;
        const char* tag;
    };
    const Row rows[] = {{"boot lid, at the first arrival at the back", "Car/BootLid", "bakluckaLocked"},
                        {"bonnet, passing its zone on the first drive forward", "Car/Bonnet", "motorhuvClosed"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.part);
        Garage g;
        // A Ref reads as null once its object is destroyed, where a plain pointer would dangle.
        // The path is no use later either, since a part that has come off is no longer under
        // "Car".
        engine::Ref<GameObject> part = g.at(r.path);
        ASSERT_EQ(part.get()->tag(), r.tag);
        double offAt = -1, goneAt = -1;
        // The watcher refers to locals of this pass, so frames may run only while those are alive,
        // as they do below.
        g.each = [&] {
            GameObject* p = part.get();
            if (offAt < 0 && p && !p->transform().parent()) {
                offAt = g.now();
                EXPECT_FALSE(p->getComponent<engine::RigidBody>()->isKinematic()) << "it falls";
                EXPECT_EQ(p->tag(), "Untagged") << "nothing offers to open it any more";
            }
            if (goneAt < 0 && !p) goneAt = g.now();
        };
        g.reverse();
        g.forward();
        g.reverse();  // a second pass, before the part is gone, takes nothing more off
        g.forward();
        // A round trip takes about 4 s, so the second pass came with half of the part's 8 s still
        // left. Eight more seconds are enough to see it go.
        g.wait(8);
        ASSERT_GE(offAt, 0);
        ASSERT_GE(goneAt, 0);
        // Both times are read at the end of a frame, so their difference can be a frame out; two
        // are allowed.
        EXPECT_NEAR(goneAt - offAt, 8, 2.0 / 60);
        EXPECT_TRUE(g.back->bakluckaLoss);
        EXPECT_TRUE(g.t.find("BonnetZone")->getComponent<game::BonnetLossZone>()->MotorhuvLoss);
        EXPECT_TRUE(g.at("Car/Head")) << "the car keeps what is not loose";
    }
}

TEST(CarEscape, TheBumperDropsWhenThePlayerWalksIntoItAndTheBrokenDoorGoesTwentySecondsAfterItIsPulled) {
    testing_support::TestWorld t;
    // The bumper has a small solid box and a wider trigger, which covers z -1.3 to -0.7. Visitor
    // and Player have the same box and are moved to the same spot, z -1.2, inside the trigger, so
    // the tag is what tells them apart.
    auto errors = t.load(R"({"objects": [
      {"name": "Car", "children": [
        {"name": "CarBumper", "position": [0, 0.3, -1],
         "components": [{"type": "BoxCollider", "size": [1.6, 0.2, 0.2]},
                        {"type": "BoxCollider", "isTrigger": true, "size": [1.8, 0.6, 0.6]},
                        {"type": "Rigidbody", "isKinematic": true}, {"type": "carbumberTrigger"}]},
        {"name": "BrokenDoor", "components": [{"type": "destroyCarDoor"}]}]},
      {"name": "Visitor", "tag": "Untagged", "position": [0, 0.3, -5],
       "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]},
      {"name": "Player", "tag": "Player", "position": [0, 0.3, -5],
       "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameObject* bumper = t.path("Car/CarBumper");
    engine::Ref<GameObject> alive = bumper;
    engine::Ref<game::FallenCarDoor> door = t.path("Car/BrokenDoor")->getComponent<game::FallenCarDoor>();
    t.step();
    t.find("Visitor")->transform().setPosition({0, 0.3f, -1.2f});
    t.step(3);
    EXPECT_NE(bumper->transform().parent(), nullptr) << "only the player knocks it off";
    t.find("Player")->transform().setPosition({0, 0.3f, -1.2f});
    t.step(3);
    EXPECT_EQ(bumper->transform().parent(), nullptr);
    EXPECT_FALSE(bumper->getComponent<engine::RigidBody>()->isKinematic());
    // Up to three frames have passed since the drop, so this ends at about 29.5 s and the next
    // second crosses 30. From then on the bumper pointer must not be used; the Ref is asked
    // instead.
    t.stepSeconds(29.5f);
    EXPECT_TRUE(alive);
    t.stepSeconds(1);
    EXPECT_FALSE(alive) << "gone 30 s after it dropped";

    ASSERT_TRUE(door) << "the door stays until it is pulled off";
    // Some 30 s have gone by and the timer still reads 20, so the countdown does not run until the
    // flag below is set.
    EXPECT_FLOAT_EQ(door.get()->brokenCardoorTimer, 20);
    door.get()->destroyBrokenCardorr = true;
    t.stepSeconds(19.9f);
    EXPECT_TRUE(door);
    t.stepSeconds(0.2f);
    EXPECT_FALSE(door);
}

TEST(CarEscape, TheEndingStopsTheHuntMusicShowsTheCaptionThenGoesBackToTheMenuWithNoTeddyKept) {
    Garage g;
    auto* hunt = g.t.find("HuntMusic")->getComponent<game::NightmareHuntMusic>();
    // No drive is needed: making this object active starts the ending. Its two times add up, with
    // the caption at 2 s and the menu 3 s later, at 5 s.
    g.at("EscapeCam")->setActive(true);
    g.t.step(2);
    EXPECT_TRUE(hunt->hexlaDead) << "her hunt music fades out for good";
    // With the two frames before it this makes about 1.93 s. The later waits lead to 2.08, 4.88
    // and 5.18 s, so both moments are checked from either side.
    g.wait(1.9f);
    EXPECT_FALSE(g.shown("HUD/TheEnd"));
    g.wait(0.15f);
    EXPECT_TRUE(g.shown("HUD/TheEnd"));
    g.wait(2.8f);
    EXPECT_TRUE(g.loads.empty());
    EXPECT_EQ(g.t.world->settings().getInt("teddyInPlace"), 1);
    g.wait(0.3f);
    // Comparing the whole list also shows that the menu was asked for once: the garage keeps
    // running after the request, and a second one would be recorded.
    EXPECT_EQ(g.loads, std::vector<std::string>{"Menu"});
    EXPECT_EQ(g.t.world->settings().getInt("teddyInPlace"), 0);
    EXPECT_FLOAT_EQ(g.t.world->timeScale(), 1);
}

}  // namespace
