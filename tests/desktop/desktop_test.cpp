// The desktop front end under a virtual X server: what it draws is what the engine holds, and a
// click or a key goes through the window into the game.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "desktop/desktop_support.h"

namespace fs = std::filesystem;
using namespace desktop_test;

namespace {

// A small world: a floor running into fog, a near block, a far block, a HUD stick and a button.
struct Stage {
    // Doubles as the run's assets folder and as the place for its input, trace, settings and
    // pictures, so one removal clears up everything a test wrote.
    fs::path dir;
    Stage() {
        dir = testDir("desktop");
        fs::create_directories(dir / "scenes" / "Stage");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before the front end starts.
        std::ofstream(dir / "project.json") << R"({"layers": ["Default"], "scenes": ["Stage"],
            "render": {"fog": true, "fogColor": [0, 0, 0, 1], "fogStartDistance": 0, "fogEndDistance": 30,
                       "ambientLight": [0.5, 0.5, 0.5, 1]}})";
        // The camera and both walls are centred at height 1.5, so the walls cross the picture's
        // middle row. The near one stands 6 units off, a fifth of the way to the fog's end at 30,
        // the far one at 26, nearly there.
        std::ofstream(dir / "scenes" / "Stage" / "a.json") << R"({"objects": [
            {"name": "Cam", "position": [0, 1.5, 0], "components": [{"type": "Camera", "fieldOfView": 60}]},
            {"name": "Sun", "rotation": [60, 0, 0], "components": [{"type": "Light", "lightType": "directional"}]},
            {"name": "NearWall", "position": [-3, 1.5, 6], "scale": [2, 3, 0.2], "components": [{"type": "MeshRenderer"}]},
            {"name": "FarWall", "position": [3, 1.5, 26], "scale": [8, 10, 0.2], "components": [{"type": "MeshRenderer"}]},
            {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
              {"name": "Stick", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 150],
                 "sizeDelta": [160, 160]},
                {"type": "Image", "color": [1, 0.2, 0.2, 1]}]},
              {"name": "Btn", "components": [
                {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -100],
                 "sizeDelta": [120, 80]},
                {"type": "Image", "color": [0.2, 0.2, 1, 1]}, {"type": "Button"}]}]}]})";
    }
    // Runs also when an ASSERT leaves the test early, so whatever a test reads from the folder has
    // to be read while its Stage is alive.
    ~Stage() { fs::remove_all(dir); }
    // The settings file lies in the stage's folder and does not exist at first, so no settings
    // carry over from one test to the next.
    std::string args() const { return "--assets " + dir.string() + " --settings " + (dir / "s.json").string(); }
};

}  // namespace

TEST(Desktop, DrawsTheWorldWithFogAndTheHud) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    auto shot = s.dir / "shot.png";
    Result r = run("--scene Stage --screenshot " + shot.string() + " --frames 120 " + s.args());
    ASSERT_EQ(r.code, 0) << r.output;
    Picture p;
    // Has to stop the test on failure: an unread picture has no pixels, and at() does not check
    // its index.
    ASSERT_TRUE(p.read(shot));
    // The pixel positions below hold for this size only; the run is given no --size, so this is
    // also a check of the default.
    EXPECT_EQ(p.w, 1280);
    EXPECT_EQ(p.h, 720);
    std::set<std::array<int, 3>> colours;
    // A coarse grid is enough: 20 rows of 32 points, 640 samples in all.
    for (int y = 0; y < p.h; y += 37)
        for (int x = 0; x < p.w; x += 41) colours.insert(p.at(x, y));
    EXPECT_GT(colours.size(), 3u);  // not one colour
    // The near wall (left of centre) is lit; the far one (right) is mostly lost in the black fog.
    int nearWall = p.brightness(640 - 300, 360), farWall = p.brightness(640 + 60, 360);
    // Brightness is the sum of three channels, 0 to 765, so 60 is about 20 a channel.
    EXPECT_GT(nearWall, farWall + 60) << nearWall << " vs " << farWall;
    // The stick is 160 square around (150, 150) from the bottom left, the same corner at() counts
    // from, so this is its centre. Its red of 1 and blue of 0.2 come to about 255 and 51, well
    // clear of both bounds.
    auto stick = p.at(150, 150);
    EXPECT_GT(stick[0], 200);
    EXPECT_LT(stick[2], 100);
}

TEST(Desktop, AClickAtAButtonFiresItsClick) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    auto input = s.dir / "input.jsonl";
    // The button hangs 100 in from the top right corner of 1280x720, so its centre is (1180, 620)
    // and it spans 1120 to 1240 across and 580 to 660 up. The second touch, at (600, 300), is
    // outside it.
    std::ofstream(input) << R"({"time": 0.2, "action": "touch_down", "x": 1180, "y": 620}
{"time": 0.3, "action": "touch_up", "x": 1180, "y": 620}
{"time": 0.4, "action": "touch_down", "x": 600, "y": 300}
{"time": 0.5, "action": "touch_up", "x": 600, "y": 300}
)";
    auto trace = s.dir / "trace.jsonl";
    // 60 frames of 1/60 s last one second, past the last touch at 0.5 s.
    Result r = run("--scene Stage --screenshot " + (s.dir / "x.png").string() + " --frames 60 --input " +
                   input.string() + " --trace " + trace.string() + " " + s.args());
    ASSERT_EQ(r.code, 0) << r.output;
    int clicks = 0;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        auto e = nlohmann::json::parse(line);
        // The order matters little to the parser: a key that a line lacks reads as null and
        // compares unequal, so other kinds of line just fall through.
        if (e["kind"] == "ui" && e["event"] == "click") {
            EXPECT_EQ(e["object"], "HUD/Btn");
            ++clicks;
        }
    }
    EXPECT_EQ(clicks, 1);  // the touch beside it clicks nothing
}

TEST(Desktop, AHeldKeyMovesThePlayer) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    // A second file in the scene's folder, loaded together with a.json. The ground's top is at
    // height 0 and it reaches 20 units ahead, more than the 7.5 the player could cover in 1.5 s at
    // speed 5.
    std::ofstream(s.dir / "scenes" / "Stage" / "b.json") << R"({"objects": [
        {"name": "Ground", "tag": "golv", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [40, 1, 40]}, {"type": "MeshRenderer"}]},
        {"name": "Player", "tag": "Player", "position": [0, 0.1, 0],
         "components": [{"type": "CharacterController", "height": 2.76, "radius": 0.35, "center": [0, 1.38, 0]},
                        {"type": "FPSControllerNEW", "forwardSpeed": 5, "cameraPivot": "Player/Pivot"}],
         "children": [{"name": "Pivot", "position": [0, 2.1, 0]}]}]})";
    auto input = s.dir / "input.jsonl";
    std::ofstream(input) << R"({"time": 0.3, "action": "key", "name": "W", "down": true}
{"time": 1.8, "action": "key", "name": "W", "down": false}
)";
    auto trace = s.dir / "trace.jsonl";
    // 150 frames are 2.5 s, so the run goes on past the key's release at 1.8 s.
    Result r = run("--scene Stage --screenshot " + (s.dir / "x.png").string() + " --frames 150 --input " +
                   input.string() + " --trace " + trace.string() + " --watch Player.Transform.position " + s.args());
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<float> zs;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        auto e = nlohmann::json::parse(line);
        // The watched position is an [x, y, z] array; the player starts unturned, so walking
        // forward shows in z.
        if (e["kind"] == "watch") zs.push_back(e["value"][2].get<float>());
    }
    // front() and back() need a value to read, and a single one would give a distance of 0.
    ASSERT_GE(zs.size(), 2u);
    EXPECT_GT(zs.back() - zs.front(), 2.0f);  // about 1.5 s forward at up to 5 m/s
}

TEST(Desktop, BadArgumentsAreNamed) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    // The run switches mean what they mean to `fivedays sim`, and are refused alike.
    struct Case {
        // Owned strings, since some of the arguments are put together at run time from s.args().
        std::string args, message;
    };
    // The first three fail on the value itself and need no scene. The last two name objects, which
    // can only be looked up in a loaded stage, so they bring its assets along.
    const Case cases[] = {
        {"--frames zero", "--frames needs a whole number"},
        {"--size big", "--size needs WIDTHxHEIGHT"},
        {"--seed many", "--seed needs a whole number"},
        {"--scene Stage --enable Nowhere --frames 1 " + s.args(), "--enable Nowhere: no object at that path"},
        {"--scene Stage --disable Cam.NoSuch --frames 1 " + s.args(), "--disable Cam.NoSuch: no component \"NoSuch\""},
    };
    for (const auto& c : cases) {
        Result r = run(c.args);
        // 2 is the code for a refused command line, apart from the 1 of a walkthrough whose step
        // fails.
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(Desktop, TheWindowTakesTheRunnersOptionsSoAWalkthroughCanBeWatched) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    auto dir = testDir("window-runs");
    // Writes a walkthrough of three steps, the caller's and two fixed ones, and returns its path.
    // `until` must be one JSON object with no comma after it, as the text that follows begins with
    // one.
    auto walk = [&](const std::string& name, const std::string& until) {
        auto file = dir / (name + ".json");
        std::ofstream(file) << R"({"seconds": 20, "awake": true, "steps": [)" << until
                            << R"(, {"wait": 0.5}, {"until": "world.timeScale", "value": 1, "timeout": 1}]})";
        return file.string();
    };
    // Begins with a space because it is appended straight to a file path. It names no assets
    // folder, so the real house is loaded, not a Stage.
    std::string house = " --scene Scene --dt 1/60 --no-vsync --settings " + (dir / "s.json").string();
    // A walkthrough plays its steps in the window and closes it when they are done; one whose
    // step fails exits 1, as the headless run does.
    auto trace = dir / "trace.jsonl";
    Result ok = run("--walkthrough " + walk("up", R"({"until": "Player", "value": true, "timeout": 2})") + " --trace " +
                    trace.string() + house);
    EXPECT_EQ(ok.code, 0) << ok.output;
    int done = 0;
    double last = 0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::json::parse(line);
        // A line without a time keeps the one before it.
        last = e.value("time", last);
        done += e["kind"] == "step" && e["state"] == "done";
    }
    EXPECT_EQ(done, 3);
    // The steps can take 3.5 s at most (2 + 0.5 + 1), so a last time near the file's 20 seconds
    // would mean the end of the steps did not close the window.
    EXPECT_LT(last, 5.0) << "the window stays open after the walkthrough";
    // With "awake" set the player is on, so waiting for it to be off runs into the 0.5 s timeout.
    Result failed =
        run("--walkthrough " + walk("down", R"({"until": "Player", "value": false, "timeout": 0.5})") + house);
    EXPECT_EQ(failed.code, 1) << failed.output;
    EXPECT_NE(failed.output.find("down.json"), std::string::npos) << failed.output;

    // The drive, and --seconds, which closes the window after that much play.
    Result drive = run("--awake --drive-to 8,0,3 --seconds 1 --trace " + trace.string() + house);
    EXPECT_EQ(drive.code, 0) << drive.output;
    std::ifstream again(trace);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string all((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    // Searched as plain text, so it relies on the trace having no space after the colon.
    EXPECT_NE(all.find(R"("kind":"drive")"), std::string::npos);
    EXPECT_NE(all.find(R"("kind":"end")"), std::string::npos) << "the trace ends as a headless run's";
    fs::remove_all(dir);
}

TEST(Desktop, WithoutADisplayTheHouseRunsHeadlessWithTheRunOptions) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    auto trace = s.dir / "trace.jsonl";
    // Not run(), which would supply a virtual screen. Both display variables are removed and SDL
    // is held to x11, so it has nothing to connect to.
    Result r = testing_support::runFivedays("--awake --trace " + trace.string() + " --watch Player " + s.args(),
                                            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ");
    ASSERT_EQ(r.code, 2) << r.output;  // the stage has no house to run
    EXPECT_NE(r.output.find("no display; running the house headless instead"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("fivedays sim: scene \"Scene\""), std::string::npos) << r.output;
    // The same run without the stage's assets, so that the house is found; only the settings stay
    // in the stage's folder.
    r = testing_support::runFivedays(
        "--awake --trace " + trace.string() + " --watch Player --settings " + (s.dir / "s.json").string(),
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Player switched on"), std::string::npos) << r.output;  // --awake reached the run

    // With no display at all SDL would rather open a window nobody sees: the run goes headless
    // all the same, for the time it was given.
    r = testing_support::runFivedays(
        "--scene Scene --seconds 5 --size 800x600 --settings " + (s.dir / "s.json").string(),
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 120 ");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("running Scene headless instead"), std::string::npos) << r.output;
    // 5 seconds at 60 frames a second make 300.
    EXPECT_NE(r.output.find("scene Scene: 300 frames"), std::string::npos) << r.output;
}
