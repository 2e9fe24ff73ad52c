// The menu in a window under a virtual X server: its buttons are drawn, and the mouse takes the
// player from the consent question through Play, Continue and Start into the house.

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop_support.h"

using namespace desktop_test;

namespace {

// A press and release of the left button at a pixel (bottom-left origin, as touches count).
std::string clickAt(double t, int x, int y) {
    auto press = [&](double at, bool down) {
        return nlohmann::json{{"time", at}, {"action", "mouse_button"}, {"down", down}, {"x", x}, {"y", y}}.dump();
    };
    return press(t, true) + "\n" + press(t + 0.05, false) + "\n";
}

// The consent question answered: the Accept button of the dialog.
const std::string kAccept = clickAt(0.5, 790, 220);

bool reddish(const Picture& p, int x, int y) {
    auto c = p.at(x, y);
    return c[0] > 60 && c[0] > 2 * c[1] && c[0] > 2 * c[2];
}

bool greenish(const Picture& p, int x, int y) {
    auto c = p.at(x, y);
    return c[1] > 90 && c[1] > c[0] + 40 && c[1] > c[2] + 30;
}

struct MenuWindow {
    fs::path dir = testDir("menu");
    ~MenuWindow() { fs::remove_all(dir); }
    // A run of the menu with its own settings file (`settings`, by default one of the run's name).
    Result run(const std::string& name, long frames, const std::string& input, Picture* shot,
               const std::string& settings = "") {
        std::ofstream(dir / (name + ".jsonl")) << input;
        auto file = dir / (name + ".png");
        Result r = desktop_test::run(
            "--scene Menu --size 1280x720 --screenshot " + file.string() + " --frames " + std::to_string(frames) +
            " --settings " + (dir / ((settings.empty() ? name : settings) + ".json")).string() + " --input " +
            (dir / (name + ".jsonl")).string() + " --trace " + (dir / (name + ".trace")).string());
        EXPECT_EQ(r.code, 0) << r.output;
        if (shot) {
            EXPECT_TRUE(shot->read(file)) << file;
        }
        return r;
    }
    std::vector<nlohmann::json> trace(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / (name + ".trace"));
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

}  // namespace

TEST(MenuWindow, TheMainMenuShowsItsButtonsAndTheStartButtonStartsAGame) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    MenuWindow m;
    Picture menu;
    m.run("menu", 180, kAccept, &menu);
    // The base menu's buttons down the middle (Help, Online games, Exit), drawn in dark red with
    // their light labels, over a near-black background; the head on the left.
    for (int y : {330, 250, 170}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(reddish(menu, 520, y));
        EXPECT_TRUE(reddish(menu, 760, y));
    }
    EXPECT_LT(menu.brightness(380, 560), 3 * 60) << "the background is dark";
    EXPECT_GT(menu.brightness(170, 360), 3 * 40) << "the head is drawn";

    // Play (the faded button in the middle), Continue on the settings panel, Start.
    Picture house;
    m.run("start", 260, kAccept + clickAt(2.0, 640, 420) + clickAt(2.6, 810, 120) + clickAt(3.2, 640, 360), &house);
    std::vector<std::string> scenes;
    for (auto& e : m.trace("start"))
        if (e["kind"] == "scene") scenes.push_back(e["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu", "Scene"}));
    // The house begins in bed behind its black screen: none of the menu's red is left.
    int red = 0;
    for (int x = 0; x < house.w; x += 16)
        for (int y = 0; y < house.h; y += 16) red += reddish(house, x, y);
    EXPECT_LT(red, 10);
}

TEST(MenuWindow, TheConsentQuestionGreetsTheFirstLaunchOnly) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    MenuWindow m;
    // The first launch opens on the question, its Accept button green over the menu.
    Picture first, answered, second;
    m.run("first", 60, "", &first, "player");
    EXPECT_TRUE(greenish(first, 790, 220));
    m.run("answer", 60, kAccept, &answered, "player");
    EXPECT_FALSE(greenish(answered, 790, 220)) << "Accept closes it";
    // The next launch, with the answer stored, opens on the menu itself; the privacy button in
    // the link bar brings the question back.
    m.run("second", 60, "", &second, "player");
    EXPECT_FALSE(greenish(second, 790, 220));
    EXPECT_TRUE(reddish(second, 640, 250)) << "the menu's buttons are in front";
    Picture privacy;
    m.run("privacy", 60, clickAt(0.3, 720, 44), &privacy, "player");
    EXPECT_TRUE(greenish(privacy, 790, 220));
}

TEST(MenuWindow, AnOpenDropdownListIsDrawnAndAClickOnAnEntryPicksIt) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    MenuWindow m;
    // The settings panel (Play), then a click on the difficulty dropdown opens its list of five
    // below it, 56 px an entry: Extreme, Hard, Normal (chosen), Easy, Practice; the pointer rests
    // on Hard.
    const std::string settings = kAccept + clickAt(2.0, 640, 420);
    const std::string open = settings + clickAt(2.6, 640, 560) +
                             R"({"time": 2.8, "action": "mouse_move", "dx": 0, "dy": 0, "x": 560, "y": 448})" + "\n";
    Picture closed, list;
    m.run("closed", 200, settings, &closed);
    m.run("open", 200, open, &list);
    const int entries[] = {504, 448, 392, 336, 280};
    auto shade = [&](const Picture& p, int y) { return p.brightness(500, y); };
    for (int y : entries) {
        SCOPED_TRACE(y);
        long diff = 0;
        for (int x = 480; x < 800; x += 4)
            for (int dy = -20; dy <= 20; dy += 4)
                diff += std::abs(list.brightness(x, y + dy) - closed.brightness(x, y + dy));
        EXPECT_GT(diff, 80 * 11 * 10) << "the list is not drawn there";
    }
    EXPECT_GT(shade(list, 448), shade(list, 392) + 60) << "the entry under the pointer is lit";
    EXPECT_NEAR(shade(list, 504), shade(list, 280), 10) << "the other entries alike";

    // A click on Hard picks it: the dropdown changes to entry 1 and the list closes.
    Picture picked;
    m.run("picked", 220, open + clickAt(3.0, 560, 448), &picked);
    std::vector<nlohmann::json> changes;
    for (auto& e : m.trace("picked"))
        if (e["kind"] == "ui" && e["event"] == "change" && e["object"] == "MenuCanvas/MenuElements/Difficulty")
            changes.push_back(e["value"]);
    EXPECT_EQ(changes, std::vector<nlohmann::json>{1});
    long left = 0;
    for (int x = 480; x < 800; x += 8) left += std::abs(picked.brightness(x, 280) - closed.brightness(x, 280));
    EXPECT_LT(left, 40 * 40) << "the list closed";
}
