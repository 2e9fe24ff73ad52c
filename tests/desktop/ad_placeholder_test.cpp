// A shown ad on the desktop: the placeholder panel is drawn over the game, stays until the
// player closes it (headless runs close it by their script), and a click or Escape takes it
// away. The app-open ad of the splash is the quickest to bring up: away and back 1.3 s in.

#include <gtest/gtest.h>

#include <fstream>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// How much of the window's middle row is the panel's yellow band.
double bandShare(const Picture& p) {
    int y = p.h / 2, yellow = 0;
    for (int x = 0; x < p.w; ++x) {
        auto c = p.at(x, y);
        yellow += c[0] > 200 && c[1] > 150 && c[2] < 90;
    }
    return static_cast<double>(yellow) / p.w;
}

Picture splashShot(const fs::path& dir, const std::string& name, long frames, const std::string& moreInput) {
    auto input = dir / (name + ".jsonl");
    std::ofstream(input) << R"({"time": 1.3, "action": "app_pause", "paused": true})"
                         << "\n"
                         << R"({"time": 1.5, "action": "app_pause", "paused": false})"
                         << "\n"
                         << moreInput;
    auto file = dir / (name + ".png");
    Result r = run("--scene Splash --size 1280x720 --screenshot " + file.string() + " --frames " +
                   std::to_string(frames) + " --settings " + (dir / "s.json").string() + " --input " + input.string());
    EXPECT_EQ(r.code, 0) << r.output;
    Picture p;
    EXPECT_TRUE(p.read(file)) << file;
    return p;
}

}  // namespace

TEST(AdPlaceholder, ShownOverTheGameUntilThePlayerClosesIt) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    fs::path dir = testDir("ad");
    Picture before = splashShot(dir, "before", 60, "");
    Picture shown = splashShot(dir, "shown", 130, "");
    Picture waits = splashShot(dir, "waits", 400, "");  // past the 3 s a headless run gives it
    Picture clicked = splashShot(dir, "clicked", 200,
                                 R"({"time": 2.4, "action": "touch_down", "finger": 0, "x": 640, "y": 100})"
                                 "\n"
                                 R"({"time": 2.5, "action": "touch_up", "finger": 0, "x": 640, "y": 100})"
                                 "\n");
    Picture escaped = splashShot(dir, "escaped", 200,
                                 R"({"time": 2.4, "action": "key", "name": "Escape", "down": true})"
                                 "\n"
                                 R"({"time": 2.5, "action": "key", "name": "Escape", "down": false})"
                                 "\n");
    EXPECT_LT(bandShare(before), 0.05);
    EXPECT_GT(bandShare(shown), 0.9) << "the panel's band runs across the window";
    EXPECT_GT(bandShare(waits), 0.9) << "on the desktop the ad waits for the player";
    EXPECT_LT(bandShare(clicked), 0.05) << "a click closes it";
    EXPECT_LT(bandShare(escaped), 0.05) << "Escape closes it";
    fs::remove_all(dir);
}
