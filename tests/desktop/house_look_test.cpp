// The house as a player sees it, on the desktop under a virtual X server: Hexla standing out of
// the dark, the black screen between two days, the hit overlay over the view, and a HUD that
// fits screens from 4:3 to 20:9.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/runtime.h"
#include "desktop/desktop_support.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"

using namespace desktop_test;

namespace {

// The player up in the ground-floor hall, looking north along it; the day flow held off
// (GameController off), so that nothing moves but what the test sets going.
std::string awakeInTheHall(bool hexla, const std::string& more = "") {
    return std::string(R"({"extend": [
        {"path": "GameController", "active": false},
        {"path": "BedView", "active": false},
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": [8, 0, 1.0]}]},
        {"path": "HUD/BlackScreen", "active": false},
        {"path": "HUD/moveJoystick", "active": true}, {"path": "HUD/CrouchButtonParent", "active": true},
        {"path": "Player", "active": true,
         "modify": [{"type": "Transform", "position": [8, 0, 1.0], "localEulerAngles": [0, 0, 0]}]},
        {"path": "HexlaParent", "active": )") +
           (hexla ? "true" : "false") + R"(,
         "modify": [{"type": "Transform", "position": [8, 0, 5.0], "localEulerAngles": [0, 180, 0]}]})" +
           more + "]}";
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

}  // namespace

TEST(HouseLook, HexlaFourMetresAheadFillsARegionAndStandsOutOfTheDark) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    AssetsCopy with("Scene", awakeInTheHall(true)), without("Scene", awakeInTheHall(false));
    Picture a = with.shot("hexla", 30), b = without.shot("empty", 30);
    ASSERT_EQ(a.w, b.w);
    // Where she is, the picture changes; how much brighter or darker it gets there is how much
    // she stands out from the hall behind her.
    long changed = 0, contrast = 0;
    Box box;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            int d = a.brightness(x, y) - b.brightness(x, y);
            if (std::abs(d) > 60) {
                ++changed;
                contrast += std::abs(d);
                box.add(x, y);
            }
        }
    ASSERT_GT(changed, a.w * a.h / 60) << "her figure covers too little of the view";
    EXPECT_GT(contrast / changed, 110) << "she does not stand out from the background";
    EXPECT_GT(box.y1 - box.y0, a.h * 35 / 100) << "a 2.4 m figure at 4 m is a third of the view high";
    int cx = (box.x0 + box.x1) / 2;
    EXPECT_GT(cx, a.w * 35 / 100);
    EXPECT_LT(cx, a.w * 65 / 100);
}

TEST(HouseLook, TheBlackScreenIsFullyBlackAtItsPeakBetweenTwoDays) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // The player is up at once (the first morning in bed is not what is looked at); half a
    // second in the end of the day starts, as a capture starts it: 2 s on it fades to black over
    // 0.8 s, and the next morning lifts the black some 7 s after that. The ad layer is off: the
    // day's interstitial would cover the black with its placeholder panel.
    AssetsCopy house("Scene", R"({"extend": [{"path": "AdsManager", "active": false},
        {"path": "HUD", "children": [{"name": "TestEndDay", "layer": "UI",
        "components": [{"type": "RectTransform"},
                       {"type": "Button", "onClick": [{"object": "GameController", "component": "endDay", "method": "EndDay"}]}]}]}]})");
    auto input = house.dir / "input.jsonl";
    std::ofstream(input) << R"({"time": 0.5, "action": "click", "object": "HUD/TestEndDay"})"
                         << "\n";
    Picture before = house.shot("up", 30, "1280x720", "--awake");
    Picture peak = house.shot("peak", 60 * 5, "1280x720", "--awake --input " + input.string());
    long lit = 0, black = 0;
    for (int y = 0; y < peak.h; y += 2)
        for (int x = 0; x < peak.w; x += 2) {
            lit += before.brightness(x, y) > 30;
            black += peak.brightness(x, y) <= 3;
        }
    long samples = static_cast<long>(peak.w / 2) * (peak.h / 2);
    EXPECT_GT(lit, samples / 4) << "the house is in view before the end of the day";
    EXPECT_EQ(black, samples) << "not every pixel is black at the peak";
}

TEST(HouseLook, TheHitOverlayLeavesTheViewVisibleThroughIt) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    AssetsCopy hurt("Scene", awakeInTheHall(false, R"(, {"path": "HUD/BloodHit", "active": true})")),
        clear("Scene", awakeInTheHall(false));
    Picture a = hurt.shot("hit", 20), b = clear.shot("clear", 20);
    // The middle of the view is as it was; the edges are soaked red.
    long middle = 0, middleDiff = 0, edge = 0, redder = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            bool inMiddle = std::abs(x - a.w / 2) < a.w / 5 && std::abs(y - a.h / 2) < a.h / 5;
            bool atEdge = x < a.w / 20 || x >= a.w - a.w / 20 || y < a.h / 20 || y >= a.h - a.h / 20;
            auto p = a.at(x, y), q = b.at(x, y);
            if (inMiddle) {
                ++middle;
                middleDiff += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            } else if (atEdge) {
                ++edge;
                redder += (p[0] - (p[1] + p[2]) / 2) - (q[0] - (q[1] + q[2]) / 2);
            }
        }
    EXPECT_LT(middleDiff / middle, 12) << "the overlay hides the middle of the view";
    EXPECT_GT(redder / edge, 25) << "the overlay does not show at the edges";
}

TEST(HouseLook, NoHudElementIsCutOffFromFourThreeToTwentyNine) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // Every button and text the day shows at one time or another, switched on together.
    AssetsCopy house("Scene", awakeInTheHall(false, R"(,
        {"path": "HUD/OptionButton", "active": true}, {"path": "HUD/AllBedButtons", "active": true},
        {"path": "HUD/AllBedButtons/BedButton1", "active": true},
        {"path": "HUD/Crosshair", "active": true}, {"path": "HUD/HaveToLeave", "active": true})"));
    const char* drawn[] = {"HUD/lookPad",      "HUD/CrouchButtonParent/PlayerHukarSigButton",
                           "HUD/OptionButton", "HUD/AllBedButtons/BedButton1",
                           "HUD/Crosshair",    "HUD/HaveToLeave"};
    const char* placed[] = {"HUD/moveJoystick", "HUD/CoffinButton1", "HUD/CarButton",
                            "HUD/TrapButton",   "HUD/TrapBar",       "HUD/Day1",
                            "HUD/Day5Last",     "HUD/NeedToGetOut",  "HUD/ExtraDay"};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{960, 720}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        // The layout, from the engine, at this screen size.
        app::Runtime rt;
        std::string error;
        ASSERT_TRUE(rt.init(house.assets().string(), 1, (house.dir / "layout-settings.json").string(), error)) << error;
        ASSERT_TRUE(rt.world->loadSceneNow("Scene"));
        rt.world->input().setScreenSize(w, h);
        rt.world->step(1.0f / 60);
        // A touch on the screen first: the stick and the look pad are drawn for a touch screen.
        auto touch = house.dir / "touch.jsonl";
        std::ofstream(touch) << R"({"time": 0.05, "action": "touch_down", "finger": 1, "x": 10, "y": 700})"
                                "\n"
                             << R"({"time": 0.1, "action": "touch_up", "finger": 1, "x": 10, "y": 700})"
                                "\n";
        Picture p = house.shot("hud-" + size, 20, size, "--input " + touch.string());
        ASSERT_EQ(p.w, w);
        auto inside = [&](const char* path) {
            engine::GameObject* o = rt.world->findPath(path);
            if (!o) return ADD_FAILURE() << path << " is not in the house", engine::Rect{};
            engine::Rect r = engine::screenRect(*o);
            EXPECT_GE(r.x, -0.5f) << path;
            EXPECT_GE(r.y, -0.5f) << path;
            EXPECT_LE(r.x + r.width, static_cast<float>(w) + 0.5f) << path;
            EXPECT_LE(r.y + r.height, static_cast<float>(h) + 0.5f) << path;
            return r;
        };
        for (const char* path : placed) inside(path);
        // What is switched on is drawn where the layout puts it: its light symbol is there.
        for (const char* path : drawn) {
            engine::Rect r = inside(path);
            int bright = 0;
            for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.height)); ++y)
                for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(w, static_cast<int>(r.x + r.width)); ++x)
                    bright += p.brightness(x, y) > 420;
            EXPECT_GT(bright, 6) << path << " shows nothing where it is laid out";
        }
    }
}

TEST(HouseLook, CaughtAtAMetreHexlaFillsTheViewAndNoCrosshairIsDrawn) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // The player up in the first bedroom with Hexla 1.2 m before them and her brain on: she
    // catches them at once, and the view turns to her face and narrows. The crosshair is drawn
    // green, so that it shows for certain where it is drawn at all.
    auto house = [](bool figure, bool brain, const std::string& name, const std::string& input = "") {
        AssetsCopy a("Scene", std::string(R"({"extend": [
            {"path": "HexlaParent", "modify": [{"type": "Transform", "position": [3.2, 3.5, 3.2], "localEulerAngles": [0, 180, 0]}]},
            {"path": "HexlaParent/animationHolder/Body", "active": )") +
                                  (figure ? "true" : "false") + R"(},
            {"path": "HUD/Crosshair", "active": true, "modify": [{"type": "Image", "color": [0, 1, 0, 1]}]}]})");
        std::string more = "--awake" + std::string(brain ? " --enable HexlaParent.EnemyAIHexla" : "");
        if (!input.empty()) {
            std::ofstream(a.dir / "input.jsonl") << input;
            more += " --input " + (a.dir / "input.jsonl").string();
        }
        return a.shot(name, 40, "1280x720", more);
    };
    auto green = [](const Picture& p) {
        int n = 0;
        for (int y = p.h / 2 - 20; y < p.h / 2 + 20; ++y)
            for (int x = p.w / 2 - 20; x < p.w / 2 + 20; ++x) {
                auto c = p.at(x, y);
                n += c[1] > 40 && c[1] > 2 * c[0] + 10 && c[1] > 2 * c[2] + 10;
            }
        return n;
    };
    Picture caught = house(true, true, "caught"), unseen = house(false, true, "unseen");
    Picture playing = house(true, false, "playing");
    Picture paused = house(true, false, "paused",
                           R"({"time": 0.2, "action": "key", "name": "Escape", "down": true})"
                           "\n"
                           R"({"time": 0.25, "action": "key", "name": "Escape", "down": false})"
                           "\n");
    long covered = 0;
    Box box;
    for (int y = 0; y < caught.h; y += 2)
        for (int x = 0; x < caught.w; x += 2)
            if (std::abs(caught.brightness(x, y) - unseen.brightness(x, y)) > 45) {
                ++covered;
                box.add(x, y);
            }
    long samples = static_cast<long>(caught.w / 2) * (caught.h / 2);
    EXPECT_GT(covered, samples / 5) << "at a metre she fills much of the view";
    EXPECT_GT(box.y1 - box.y0, caught.h / 2);
    // Her face is where the view turned: the middle of the picture is hers.
    EXPECT_GT(std::abs(caught.brightness(caught.w / 2, caught.h / 2 + 40) -
                       unseen.brightness(unseen.w / 2, unseen.h / 2 + 40)),
              45);
    EXPECT_GT(green(playing), 20) << "the crosshair is drawn while the game is played";
    EXPECT_EQ(green(caught), 0) << "the crosshair is drawn in the capture";
    EXPECT_EQ(green(paused), 0) << "the crosshair is drawn under the pause";
}
