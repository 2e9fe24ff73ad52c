// The house played with the mouse and keyboard in a window under a virtual X server, every key
// and mouse event pushed through SDL's own queue by an input script: the view turns while the
// player stands, not in the air; Space jumps; C crouches and stands; E clicks the door button;
// a key whose button is hidden does nothing; the pointer is captured while playing and free in
// the menu, in bed and after Escape.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/desktop_support.h"
#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

using Result = testing_support::CommandResult;
using Events = std::vector<nlohmann::json>;

// Mesa and X keep memory until exit; leak reports there are not ours.
Result run(const std::string& args) { return testing_support::runFivedaysOnScreen(args, "1280x720x24"); }

bool haveFrontEnd() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return false;
    return testing_support::runFivedays("--help").output.find("--screenshot") != std::string::npos;
}

// The project's assets with one more file in the house: a shut door right before the player's
// view, where the use ray shows the door button, and a hidden pick-up button in the HUD, where the
// HUD will have it once the items are built.
struct House {
    fs::path dir;
    House() {
        dir = fs::temp_directory_path() / ("fivedays-house-keys-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "Scene");
        fs::path real = FIVEDAYS_ASSETS_DIR;
        for (auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
        for (auto& e : fs::directory_iterator(real / "scenes"))
            if (e.path().filename() != "Scene")
                fs::create_directory_symlink(e.path(), dir / "scenes" / e.path().filename());
        for (auto& e : fs::directory_iterator(real / "scenes" / "Scene"))
            fs::create_symlink(e.path(), dir / "scenes" / "Scene" / e.path().filename());
        std::ofstream(dir / "scenes" / "Scene" / "zz_buttons.json") << R"({"objects": [
          {"name": "DoorBeforeTheView", "tag": "innerdoorClosed", "position": [3.2, 4.0, 3.5],
           "components": [{"type": "BoxCollider", "size": [2.0, 2.4, 0.1], "center": [0, 1.2, 0]}]}],
          "extend": [{"path": "HUD", "children": [
          {"name": "PickUpButton", "layer": "UI", "active": false, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [200, 150], "sizeDelta": [120, 120]},
            {"type": "Image"}, {"type": "Button"}]}]}]})";
    }
    ~House() { fs::remove_all(dir); }
    std::string args() const { return "--assets " + dir.string() + " --settings " + (dir / "s.json").string(); }

    // Runs the window for `frames` frames of 1/60 s with an input script and returns the trace.
    Events play(const std::string& options, int frames, const std::string& script, const std::string& watches = "") {
        auto input = dir / "input.jsonl";
        std::ofstream(input) << script;
        auto trace = dir / "trace.jsonl";
        Result r =
            ::run(options + " --screenshot " + (dir / "shot.png").string() + " --frames " + std::to_string(frames) +
                  " --input " + input.string() + " --trace " + trace.string() + " " + watches + " " + args());
        EXPECT_EQ(r.code, 0) << r.output;
        Events out;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

// The last value a watch or event had at or before `time`.
nlohmann::json at(const Events& ev, double time, const std::string& kind, const std::string& key,
                  const std::string& field) {
    nlohmann::json v;
    for (auto& e : ev)
        if (e["kind"] == kind && e["time"].get<double>() <= time + 1e-6 && (key.empty() || e.value("path", "") == key))
            v = e[field];
    return v;
}
float yawAt(const Events& ev, double t) {
    return at(ev, t, "watch", "Player.Transform.localEulerAngles", "value")[1].get<float>();
}
bool watchAt(const Events& ev, double t, const std::string& path) {
    return at(ev, t, "watch", path, "value").get<bool>();
}
bool capturedAt(const Events& ev, double t) { return at(ev, t, "pointer", "", "captured").get<bool>(); }
int clicksOn(const Events& ev, const std::string& object) {
    int n = 0;
    for (auto& e : ev) n += e["kind"] == "ui" && e["event"] == "click" && e["object"] == object;
    return n;
}
float turned(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

const char* kGrounded = "Player.FPSControllerNEW.PlayerIsGrounded";
const char* kCrouched = "HUD/CrouchButtonParent/PlayerHukarSigButton.playerCrawl.PlayerHukarSig";

}  // namespace

TEST(HouseControls, MouseAndKeysPlayTheHouseThroughTheGamesOwnInput) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    House h;
    Events ev = h.play(
        "--awake --scene Scene", 420, R"({"time": 1.0, "action": "mouse_move", "dx": 60, "dy": 0}
{"time": 1.05, "action": "mouse_move", "dx": 40, "dy": 0}
{"time": 2.0, "action": "key", "name": "Space", "down": true}
{"time": 2.05, "action": "key", "name": "Space", "down": false}
{"time": 2.2, "action": "mouse_move", "dx": 200, "dy": 0}
{"time": 3.5, "action": "key", "name": "C", "down": true}
{"time": 3.6, "action": "key", "name": "C", "down": false}
{"time": 4.0, "action": "key", "name": "C", "down": true}
{"time": 4.1, "action": "key", "name": "C", "down": false}
{"time": 4.5, "action": "key", "name": "E", "down": true}
{"time": 4.6, "action": "key", "name": "E", "down": false}
{"time": 5.0, "action": "key", "name": "F", "down": true}
{"time": 5.1, "action": "key", "name": "F", "down": false}
{"time": 5.5, "action": "key", "name": "Escape", "down": true}
{"time": 5.6, "action": "key", "name": "Escape", "down": false}
{"time": 5.7, "action": "key", "name": "Escape", "down": true}
{"time": 5.75, "action": "key", "name": "Escape", "down": false}
{"time": 6.0, "action": "mouse_button", "down": true}
{"time": 6.1, "action": "mouse_button", "down": false}
)",
        std::string("--watch world.timeScale --watch Player --watch Player.Transform.localEulerAngles --watch ") +
            kGrounded + " --watch " + kCrouched);
    ASSERT_FALSE(ev.empty());
    // Up at once, and the pointer captured from the first frame.
    EXPECT_TRUE(at(ev, 0, "active", "", "active").get<bool>()) << "the player is up";
    EXPECT_TRUE(capturedAt(ev, 0.1));
    ASSERT_TRUE(watchAt(ev, 0.9, kGrounded));

    // 100 px of mouse to the right, standing: 12 degrees to the right.
    EXPECT_NEAR(turned(yawAt(ev, 0.9), yawAt(ev, 1.9)), 12.0f, 0.5f);

    // Space jumps; the mouse moved in the air turns nothing, then or after the landing.
    EXPECT_FALSE(watchAt(ev, 2.3, kGrounded));
    double landed = 0;
    for (auto& e : ev)
        if (e["kind"] == "watch" && e["path"] == kGrounded && e["time"].get<double>() > 2.0 && e["value"] == true) {
            landed = e["time"].get<double>();
            break;
        }
    ASSERT_GT(landed, 2.3) << "back on the ground";
    EXPECT_NEAR(turned(yawAt(ev, 1.9), yawAt(ev, 3.4)), 0.0f, 0.05f);

    // C crouches, C again stands.
    EXPECT_TRUE(watchAt(ev, 3.9, kCrouched));
    EXPECT_FALSE(watchAt(ev, 4.4, kCrouched));
    // E clicks the door button; F, whose pick-up button is hidden, clicks nothing.
    EXPECT_EQ(clicksOn(ev, "HUD/OpenDoorButton"), 1);
    EXPECT_EQ(clicksOn(ev, "HUD/PickUpButton"), 0);
    // Escape pauses the game and lets the pointer go; Escape again resumes it, and the return to
    // play takes the pointer back. (The trace counts game time, which the pause holds still.)
    EXPECT_TRUE(capturedAt(ev, 5.4));
    std::vector<std::pair<bool, bool>> pointer;  // captured, playing
    for (auto& e : ev)
        if (e["kind"] == "pointer" && e["time"].get<double>() > 5.4)
            pointer.emplace_back(e["captured"].get<bool>(), e["playing"].get<bool>());
    ASSERT_GE(pointer.size(), 2u);
    EXPECT_FALSE(pointer[pointer.size() - 2].first);
    EXPECT_TRUE(pointer.back().first);
    int pauses = 0;
    for (auto& e : ev) pauses += e["kind"] == "watch" && e["path"] == "world.timeScale" && e["value"] == 0.0;
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(capturedAt(ev, 6.5));
}

TEST(HouseControls, TheViewTurnsInProportionToTheMouseAtAnySpeed) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    House h;
    // 400 px to the right in twenty steps over a second, then 800 px to the left flicked in four
    // within a tenth of a second; then 200 px down.
    std::string script;
    auto move = [&](double t, int dx, int dy) {
        script += nlohmann::json{{"time", t}, {"action", "mouse_move"}, {"dx", dx}, {"dy", dy}}.dump() + "\n";
    };
    for (int i = 0; i < 20; ++i) move(1.0 + 0.05 * i, 20, 0);
    for (int i = 0; i < 4; ++i) move(3.0 + 0.025 * i, -200, 0);
    move(4.0, 0, 200);
    Events ev = h.play("--awake --scene Scene", 300, script,
                       std::string("--watch Player.Transform.localEulerAngles --watch ") + kGrounded +
                           " --watch Player/Body/CameraShakeAnim.Transform.localEulerAngles");
    ASSERT_TRUE(watchAt(ev, 0.9, kGrounded));
    float slow = turned(yawAt(ev, 0.9), yawAt(ev, 2.5)), flick = turned(yawAt(ev, 2.5), yawAt(ev, 3.5));
    EXPECT_NEAR(slow, 48.0f, 1.0f);
    EXPECT_NEAR(flick, -2 * slow, 0.05f * 2 * slow) << "the flick turns twice the slow move";
    auto pitchAt = [&](double t) {
        auto v = at(ev, t, "watch", "Player/Body/CameraShakeAnim.Transform.localEulerAngles", "value");
        return v.is_array() ? v[0].get<float>() : 0.0f;
    };
    EXPECT_NEAR(turned(pitchAt(3.9), pitchAt(4.5)), 24.0f, 1.0f) << "down as across";
}

TEST(HouseControls, ThePointerIsFreeInTheMenuAndInBed) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    House h;
    for (const char* scene : {"Menu", "Scene"}) {
        SCOPED_TRACE(scene);
        Events ev =
            h.play(std::string("--scene ") + scene, 40, R"({"time": 0.2, "action": "mouse_move", "dx": 300, "dy": 0}
)",
                   "--watch Player");
        ASSERT_FALSE(ev.empty());
        EXPECT_FALSE(capturedAt(ev, 0.6));
        EXPECT_FALSE(at(ev, 0.6, "pointer", "", "playing").get<bool>());
    }
}

TEST(HouseControls, TheOnScreenControlsShowForATouchScreenOnly) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    House h;
    // Played with keys and the mouse, the move stick (bottom left) and the look pad (bottom
    // right) are not drawn; a touch on the screen brings them, and keys take them away again.
    const std::string keys = R"({"time": 0.3, "action": "key", "name": "W", "down": true}
{"time": 0.6, "action": "key", "name": "W", "down": false}
{"time": 0.8, "action": "mouse_move", "dx": 30, "dy": 0}
)";
    const std::string touch = R"({"time": 1.0, "action": "touch_down", "finger": 1, "x": 640, "y": 560}
{"time": 1.1, "action": "touch_up", "finger": 1, "x": 640, "y": 560}
)";
    const std::string keysAgain = R"({"time": 1.3, "action": "key", "name": "Q", "down": true}
{"time": 1.35, "action": "key", "name": "Q", "down": false}
)";
    auto shot = [&](const std::string& script) {
        h.play("--awake --scene Scene", 100, script);
        desktop_test::Picture p;
        EXPECT_TRUE(p.read(h.dir / "shot.png"));
        return p;
    };
    // Where a shot is lighter than another (the light symbols of the stick's ring and of the look
    // pad's eye, in their corners), the same frames having run with the same view.
    auto lighter = [](const desktop_test::Picture& p, const desktop_test::Picture& q, int x0, int x1) {
        int n = 0;
        for (int y = 80; y < 320; y += 2)
            for (int x = x0; x < x1; x += 2) n += p.brightness(x, y) > q.brightness(x, y) + 90;
        return n;
    };
    desktop_test::Picture played = shot(keys), touched = shot(keys + touch), again = shot(keys + touch + keysAgain);
    EXPECT_GT(lighter(touched, played, 960, 1200), 300) << "the look pad is not drawn after a touch";
    EXPECT_GT(lighter(touched, played, 80, 320), 300) << "the move stick is not drawn after a touch";
    EXPECT_LT(lighter(again, played, 960, 1200) + lighter(again, played, 80, 320), 5) << "keys again hide them";
    // Nothing light is left where they were for the keys: the look pad's lighter square is gone.
    int light = 0;
    for (int y = 80; y < 320; y += 2)
        for (int x = 960; x < 1200; x += 2) light += played.brightness(x, y) > 380;
    EXPECT_LT(light, 5);
}
