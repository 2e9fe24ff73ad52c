// Presses of UI objects by path (the desktop's keys for on-screen buttons): held as a finger on the
// middle of the object would be, and refused where such a finger would not reach it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

using namespace engine;

namespace {

struct Log : Component {
    std::vector<std::string> calls;
    void hit(std::string s) { calls.push_back(s); }
};

// Go: a button with all three events. Off: switched off. Stiff: not interactable. Under: covered
// by a later image that catches touches. Bare: an image with no handler.
const char* kHud = R"({"objects": [
  {"name": "Log", "components": [{"type": "Log"}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "Go", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-300, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "Go click"}],
       "onPointerDown": [{"object": "Log", "method": "hit", "arg": "Go down"}],
       "onPointerUp": [{"object": "Log", "method": "hit", "arg": "Go up"}]}]},
    {"name": "Off", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [-150, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "Off click"}]}]},
    {"name": "Stiff", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0]}, {"type": "Image"},
      {"type": "Button", "interactable": false, "onClick": [{"object": "Log", "method": "hit", "arg": "Stiff click"}]}]},
    {"name": "Under", "components": [{"type": "RectTransform", "anchoredPosition": [150, 0]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "Under click"}]}]},
    {"name": "Bare", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0]}, {"type": "Image"}]},
    {"name": "Cover", "components": [{"type": "RectTransform", "sizeDelta": [40, 40], "anchoredPosition": [150, 0]},
      {"type": "Image", "color": [0, 0, 0, 0.5]}]}
  ]}]})";

struct PressWorld : testing_support::TestWorld {
    std::vector<std::string> ui;  // "object event" from the trace
    PressWorld() {
        registry.add<Log>("Log").method("hit", &Log::hit);
        world->trace().setTime(&world->time());
        world->trace().setSink([this](const nlohmann::json& e) {
            if (e["kind"] == "ui") ui.push_back(e["object"].get<std::string>() + " " + e["event"].get<std::string>());
        });
        auto errors = load(kHud);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        step();
    }
    std::vector<std::string>& calls() { return find("Log")->getComponent<Log>()->calls; }
    void press(int id, const std::string& path) {
        world->input().pressObject(id, path);
        step();
    }
    void release(int id) {
        world->input().releaseObject(id);
        step();
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(ObjectPress, HeldLikeAFingerDownThenUpAndClick) {
    PressWorld w;
    w.press(1, "HUD/Go");
    EXPECT_EQ(w.calls(), Calls{"Go down"});
    w.step(5);
    EXPECT_EQ(w.calls(), Calls{"Go down"});  // nothing more while held
    w.release(1);
    EXPECT_EQ(w.calls(), (Calls{"Go down", "Go up", "Go click"}));
    EXPECT_EQ(w.ui, (Calls{"HUD/Go down", "HUD/Go up", "HUD/Go click"}));
    // A release with nothing held, or a second release, does nothing.
    w.release(1);
    w.release(7);
    EXPECT_EQ(w.calls().size(), 3u);
    // Pressed and let go before a frame runs: a whole click in one frame.
    w.world->input().pressObject(2, "HUD/Go");
    w.world->input().releaseObject(2);
    w.step();
    EXPECT_EQ(w.calls().size(), 6u);
    EXPECT_EQ(w.calls().back(), "Go click");
}

TEST(ObjectPress, WhatAFingerCouldNotPressGetsNothing) {
    const char* paths[] = {"HUD/Off", "HUD/Stiff", "HUD/Under", "HUD/Bare", "HUD/Missing", ""};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        PressWorld w;
        EXPECT_EQ(w.world->system<UiSystem>()->pressableAt(path), nullptr);
        w.press(1, path);
        w.release(1);
        EXPECT_TRUE(w.calls().empty());
        EXPECT_TRUE(w.ui.empty());
    }
    PressWorld w;
    EXPECT_EQ(w.world->system<UiSystem>()->pressableAt("HUD/Go"), w.path("HUD/Go"));
}

TEST(ObjectPress, SwitchedOffWhileHeldGetsNoUpAndNoClick) {
    PressWorld w;
    w.press(1, "HUD/Go");
    w.path("HUD/Go")->setActive(false);
    w.release(1);
    EXPECT_EQ(w.calls(), Calls{"Go down"});
    // Back on, the old press is gone: a release alone clicks nothing.
    w.path("HUD/Go")->setActive(true);
    w.release(1);
    EXPECT_EQ(w.calls(), Calls{"Go down"});
    // Covered while held: up, but no click, as for a finger that no longer lies on it.
    w.press(2, "HUD/Go");
    w.path("HUD/Cover")->getComponent<RectTransform>()->anchoredPosition = {-300, 0};
    w.release(2);
    EXPECT_EQ(w.calls(), (Calls{"Go down", "Go down", "Go up"}));
}
