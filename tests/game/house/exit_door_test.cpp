// The front door in the house as shipped: the locks that each difficulty and the extra-lock
// option put on the door and ask for, the note and battery places, and the opening.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay.h"
#include "game/player/FirstPersonController.h"
#include "support/house_start.h"

namespace {

using game::CheckExitDoor;
using game::ExitLocks;

// Boots the game on the shipped assets with a settings file of its own making, loads the house and
// runs one frame, so a test starts with the locks already set up. The trace sink holds this, so a
// House has to stay where it was built.
struct House {
    app::Runtime rt;
    std::vector<nlohmann::json> trace;
    House(int difficulty, int option, int layout = 1) {
        // The process id in the name keeps test processes that run side by side from writing each
        // other's settings. Houses in one process share the path, so each one writes it afresh.
        std::string settings = ::testing::TempDir() + std::to_string(::getpid()) + "-exit-door-settings.json";
        std::remove(settings.c_str());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before init is given its path.
        std::ofstream(settings) << nlohmann::json{
            {"DiffData", difficulty},
            {"twoLocksOnOff", option},
            {"randomNR", layout}}.dump();
        std::string error;
        // A constructor cannot use gtest's ASSERT macros, which return a value-less result from
        // the function; a failed start is recorded and the code runs on.
        if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error)) ADD_FAILURE() << error;
        // Set before the scene loads, so the trace also holds what loading emits; a test that
        // counts events must note where its own part begins.
        rt.world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        if (!rt.world->loadSceneNow("Scene")) ADD_FAILURE() << "the house did not load";
        step();  // the set-up of the locks runs on the first frame
    }
    engine::World& w() { return *rt.world; }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w().step(1.0f / 60.0f);
    }
    CheckExitDoor& door() { return *w().find("GameController")->getComponent<CheckExitDoor>(); }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool shown(const std::string& path) {
        engine::GameObject* o = w().findPath(path);
        return o && o->activeInHierarchy();
    }
    // Looks at the object's own flag alone, so a lock under an inactive parent still counts as put
    // on.
    bool active(const std::string& path) {
        engine::GameObject* o = w().findPath(path);
        return o && o->activeSelf();
    }
    game::InteractionRay& ray() { return *w().findObjectOfType<game::InteractionRay>(); }
    // Opens the five locks that every difficulty asks for and leaves the padlock, battery and
    // lever flags to the caller.
    void openBase() {
        CheckExitDoor& d = door();
        d.lampa1ok = d.lampa2ok = d.planka1Bort = d.planka2Bort = d.hangLockBort = true;
    }
};

// Each set adds one lock to the one before it: none, one, two, all three.
constexpr ExitLocks kNone{}, kPadlock{true, false, false}, kBattery{true, true, false}, kAll{true, true, true};

// Every difficulty with the option off and on: the locks on the door after the first frame are
// the locks asked for; with all of them open the door opens, and with any one of them shut it
// holds; the locks that are not on the door are never asked for.
TEST(ExitDoor, EachDifficultyAndTheOptionPutTheirLocksOnTheDoorAndAskForThemAll) {
    struct Row {
        const char* name;
        int difficulty, option;
        ExitLocks locks;
    } rows[] = {
        {"Easy", 1, 0, kNone},        {"Easy, option", 1, 1, kAll},
        {"Normal", 0, 0, kPadlock},   {"Normal, option", 0, 1, kAll},
        {"Hard", 2, 0, kBattery},     {"Hard, option", 2, 1, kAll},
        {"Extreme", 3, 0, kAll},      {"Extreme, option", 3, 1, kAll},
        {"Practice", 4, 0, kPadlock}, {"Practice, option", 4, 1, kAll},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(game::exitLocksFor(r.difficulty, r.option == 1), r.locks);
        // A new House for each row, because the locks are chosen from the stored settings during
        // the set-up.
        House h(r.difficulty, r.option);
        EXPECT_EQ(h.active("Targets/FrontDoorLocks/ExtraLock"), r.locks.padlock);
        EXPECT_EQ(h.active("Targets/FrontDoorLocks/ExtraLockHard"), r.locks.battery);
        EXPECT_EQ(h.active("Targets/FrontDoorLocks/ExtraLockExtreme"), r.locks.lever);
        CheckExitDoor& d = h.door();
        EXPECT_EQ(d.extraLockPlaced, r.locks.padlock);
        // Holds for Easy too: it has no extra locks, but the five base ones are still shut.
        EXPECT_FALSE(d.allLocksOpen());
        h.openBase();
        // Only the locks expected on the door are opened. For Easy all three flags stay false and
        // the door must open all the same, which shows that absent locks are not asked for.
        d.DpadlockBort = r.locks.padlock;
        d.batteryLockOk = r.locks.battery;
        d.extremeLockOk = r.locks.lever;
        EXPECT_TRUE(d.allLocksOpen()) << "every lock on the door open";
        bool CheckExitDoor::*flags[] = {&CheckExitDoor::lampa1ok,      &CheckExitDoor::lampa2ok,
                                        &CheckExitDoor::planka1Bort,   &CheckExitDoor::planka2Bort,
                                        &CheckExitDoor::hangLockBort,  &CheckExitDoor::DpadlockBort,
                                        &CheckExitDoor::batteryLockOk, &CheckExitDoor::extremeLockOk};
        // Runs parallel to flags: entry i tells whether flags[i] counts in this row, so the two
        // lists must keep the same order.
        bool asked[] = {true, true, true, true, true, r.locks.padlock, r.locks.battery, r.locks.lever};
        for (int i = 0; i < 8; ++i) {
            if (!asked[i]) continue;
            d.*flags[i] = false;
            EXPECT_FALSE(d.allLocksOpen()) << "lock " << i << " shut";
            // Opened again before the next turn, so each check has exactly one lock shut.
            d.*flags[i] = true;
        }
    }
    // A stored difficulty that names none puts nothing on the door, and asks for nothing more.
    EXPECT_EQ(game::exitLocksFor(7, true), kNone);
    EXPECT_EQ(game::exitLocksFor(-1, false), kNone);
}

TEST(ExitDoor, TheCodeNoteAndTheBatteryAppearAtThePlaceTheLayoutNumberGives) {
    House h(3, 0);
    const char* notes[] = {"PadlockCodes/PadlockCodePL1", "PadlockCodes/PadlockCodePL2", "PadlockCodes/PadlockCodePL3",
                           "PadlockCodes/PadlockCodePL4", "PadlockCodes/PadlockCodePL5"};
    const char* batteries[] = {"Batteries/Battery1", "Batteries/Battery2", "Batteries/Battery3", "Batteries/Battery4",
                               "Batteries/Battery5"};
    // randomNR -> the place (1..5), 0 for none.
    for (auto [stored, place] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {0, 0}, {9, 0}}) {
        SCOPED_TRACE("randomNR " + std::to_string(stored));
        // Everything is hidden first, since the set-up or an earlier round may have left a note or
        // battery showing.
        for (int i = 0; i < 5; ++i) {
            h.w().findPath(notes[i])->setActive(false);
            h.w().findPath(batteries[i])->setActive(false);
        }
        h.w().settings().setInt("randomNR", stored);
        // Called directly after the setting changes, so one House serves all seven values without
        // a reload.
        h.door().ExtralockTimer();
        h.door().ExtralockTimerHard();
        for (int i = 0; i < 5; ++i) {
            // Places count from 1 and i from 0: a stored 5 gives place 1, so only i = 0 may be
            // active. Place 0 matches no i, so all five must stay hidden.
            EXPECT_EQ(h.active(notes[i]), place == i + 1) << notes[i];
            EXPECT_EQ(h.active(batteries[i]), place == i + 1) << batteries[i];
        }
    }
}

TEST(ExitDoor, WithALockShutTheDoorSaysSoAndWithAllOpenTheGameEndsByTheDoor) {
    House h(0, 0);
    testing_support::getUpAtOnce(h.w());
    h.step();
    CheckExitDoor& d = h.door();
    game::InteractionRay& ray = h.ray();
    h.openBase();  // the code padlock of Normal is still shut
    ray.startRoutine(d.openExitdoor());
    h.step();
    EXPECT_TRUE(h.shown("HUD/MessageTexts/CantopenDoorYetText"));
    EXPECT_TRUE(ray.textTimerOnOff);
    EXPECT_FALSE(ray.playerTaken);
    // 150 frames of 1/60 s are 2.5 s.
    h.step(150);
    EXPECT_FALSE(h.shown("HUD/MessageTexts/CantopenDoorYetText")) << "the ray's text timer hides it";

    d.DpadlockBort = true;
    auto* player = h.w().find("Player")->getComponent<game::FirstPersonController>();
    auto* hexla = h.w().find("HexlaParent")->getComponent<game::EnemyAIHexla>();
    auto* look = h.w().find("Main Camera")->getComponent<engine::TouchLook>();
    // Marks the end of the trace so far, so sounds from the refused attempt are not counted below.
    size_t before = h.trace.size();
    double opened = h.w().time().time;
    ray.startRoutine(d.openExitdoor());
    // No frame is stepped between starting the routine and these checks, so it has to stop the
    // player, Hexla and the controls before its first wait.
    EXPECT_EQ(player->forwardSpeed + player->backwardSpeed + player->sidestepSpeed, 0);
    EXPECT_FALSE(hexla->enabled());
    EXPECT_FALSE(look->enabled());
    EXPECT_TRUE(ray.playerTaken);
    EXPECT_TRUE(
        h.w().findPath("Player/Body/CameraShakeAnim/Main Camera/DoorRay")->getComponent<game::UseRay>()->playerTaken);
    for (const char* control :
         {"HUD/lookPad", "HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/TrapButton", "HUD/TrapBar"})
        EXPECT_FALSE(h.shown(control)) << control;
    // Seven frames, about 0.12 s, by which the black screen must be fully opaque.
    h.step(7);
    EXPECT_FLOAT_EQ(h.w().findPath("HUD/BlackScreen")->getComponent<engine::Image>()->alpha(), 1.0f);
    int doorSounds = 0;
    for (size_t i = before; i < h.trace.size(); ++i)
        if (h.trace[i]["kind"] == "sound" && h.trace[i]["clip"] == "exitDoorOpen") ++doorSounds;
    EXPECT_EQ(doorSounds, 1);
    while (h.w().sceneName() == "Scene" && h.w().time().time < opened + 6) h.step();
    // The loop above gives up after 6 s of game time, so a door that never ends the game fails
    // here and does not hang the test.
    EXPECT_EQ(h.w().sceneName(), "EndScene");
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(h.w().time().time - opened, 5.0, 0.05) << "the ending comes 5 s after the door opens";
}

TEST(ExitDoor, PracticeHidesHexlaFromTheFirstFrame) {
    House h(4, 0);
    engine::GameObject* hexla = h.w().find("HexlaParent");
    EXPECT_FALSE(hexla->getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(h.w()
                     .findPath("HexlaParent/animationHolder/Body/Hips/Spine/Dress")
                     ->getComponent<engine::MeshRenderer>()
                     ->enabled());
    EXPECT_FALSE(h.active("HexlaParent/animationHolder/Body"));
    // The contrast: in Normal the body is active after the same first frame, so it is the
    // difficulty that hides it.
    House normal(0, 0);
    EXPECT_TRUE(normal.active("HexlaParent/animationHolder/Body"));
}

}  // namespace
