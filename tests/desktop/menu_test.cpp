// The menu in a window under a virtual X server: its buttons are drawn, and the mouse takes the
// player from the consent question through Play, Continue and Start into the house.

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/runtime.h"
#include "desktop_support.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"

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
    m.run("start", 260, kAccept + clickAt(2.0, 640, 420) + clickAt(2.6, 810, 160) + clickAt(3.2, 640, 360), &house);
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
    // The settings panel (Play), then a click on the difficulty dropdown (575 px up) opens its list
    // of five below it, 56 px an entry: Extreme, Hard, Normal (chosen), Easy, Practice; the
    // pointer rests on Hard.
    const std::string settings = kAccept + clickAt(2.0, 640, 420);
    const std::string open = settings + clickAt(2.6, 640, 575) +
                             R"({"time": 2.8, "action": "mouse_move", "dx": 0, "dy": 0, "x": 560, "y": 463})" + "\n";
    Picture closed, list;
    m.run("closed", 200, settings, &closed);
    m.run("open", 200, open, &list);
    const int entries[] = {519, 463, 407, 351, 295};
    auto shade = [&](const Picture& p, int y) { return p.brightness(500, y); };
    for (int y : entries) {
        SCOPED_TRACE(y);
        long diff = 0;
        for (int x = 480; x < 800; x += 4)
            for (int dy = -20; dy <= 20; dy += 4)
                diff += std::abs(list.brightness(x, y + dy) - closed.brightness(x, y + dy));
        EXPECT_GT(diff, 80 * 11 * 10) << "the list is not drawn there";
    }
    EXPECT_GT(shade(list, 463), shade(list, 407) + 60) << "the entry under the pointer is lit";
    EXPECT_NEAR(shade(list, 519), shade(list, 295), 10) << "the other entries alike";

    // A click on Hard picks it: the dropdown changes to entry 1 and the list closes.
    Picture picked;
    m.run("picked", 220, open + clickAt(3.0, 560, 463), &picked);
    std::vector<nlohmann::json> changes;
    for (auto& e : m.trace("picked"))
        if (e["kind"] == "ui" && e["event"] == "change" && e["object"] == "MenuCanvas/MenuElements/Difficulty")
            changes.push_back(e["value"]);
    EXPECT_EQ(changes, std::vector<nlohmann::json>{1});
    long left = 0;
    for (int x = 480; x < 800; x += 8) left += std::abs(picked.brightness(x, 295) - closed.brightness(x, 295));
    EXPECT_LT(left, 40 * 40) << "the list closed";
}

TEST(MenuLayout, ThePanelsButtonsNeitherOverlapNorCrowdTheLinkBarOnAnyScreen) {
    // Headless: the layout as the engine places it. On each panel of the menu every control and
    // text shown lies on the screen, clear of every other, and at least 24 px above the link bar
    // along the bottom, which lies on the screen too.
    app::Runtime rt;
    std::string error;
    ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1, (testDir("menu-layout") / "s.json").string(), error)) << error;
    ASSERT_TRUE(rt.world->loadSceneNow("Menu"));
    engine::World& w = *rt.world;
    auto controls = [&](const char* panel) {
        std::vector<std::pair<std::string, engine::Rect>> out;
        for (engine::GameObject* o : w.findPath(panel)->children())
            if (o->activeInHierarchy() && (o->getComponent<engine::Selectable>() || o->getComponent<engine::Text>()))
                out.emplace_back(o->path(), engine::screenRect(*o));
        return out;
    };
    for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
        w.input().setScreenSize(sw, sh);
        const char* panels[] = {"MenuCanvas/BaseMenuelements", "MenuCanvas/MenuElements", "MenuCanvas/ContinueMenu",
                                "MenuCanvas/HelpPanel",        "MenuCanvas/QuitMenu",     "MenuCanvas/PlayOnlineMenu"};
        for (const char* panel : panels) {
            SCOPED_TRACE(panel);
            for (const char* other : panels) w.findPath(other)->setActive(std::string(other) == panel);
            // The base menu's buttons show once the play button has faded in.
            for (const char* b : {"HelpButton", "OnlineButton", "QuitButton"})
                w.findPath(std::string("MenuCanvas/BaseMenuelements/") + b)->setActive(true);
            w.step(1.0f / 60);
            auto shown = controls(panel);
            ASSERT_GE(shown.size(), 3u);
            // The link bar itself lies on the screen, its buttons apart.
            float bar = 0;
            std::vector<engine::Rect> links;
            for (engine::GameObject* o : w.findPath("LinksCanvas/menuButtons")->children())
                if (o->activeInHierarchy() && o->name() != "MakerButton") {
                    engine::Rect r = engine::screenRect(*o);
                    bar = std::max(bar, r.y + r.height);
                    EXPECT_GE(r.x, 0) << o->path();
                    EXPECT_LE(r.x + r.width, static_cast<float>(sw)) << o->path();
                    for (const engine::Rect& q : links) EXPECT_TRUE(r.x >= q.x + q.width || q.x >= r.x + r.width);
                    links.push_back(r);
                }
            for (size_t i = 0; i < shown.size(); ++i) {
                const auto& [name, r] = shown[i];
                EXPECT_GE(r.x, 0) << name;
                EXPECT_LE(r.x + r.width, static_cast<float>(sw)) << name;
                EXPECT_LE(r.y + r.height, static_cast<float>(sh)) << name;
                EXPECT_GE(r.y, bar + 24) << name << " crowds the link bar";
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    const engine::Rect& q = shown[j].second;
                    bool apart =
                        r.x + r.width <= q.x || q.x + q.width <= r.x || r.y + r.height <= q.y || q.y + q.height <= r.y;
                    EXPECT_TRUE(apart) << name << " overlaps " << shown[j].first;
                }
            }
        }
    }
}
