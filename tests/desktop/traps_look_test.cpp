// The traps and the blast as a player sees them on the desktop under a virtual X server: a bear
// trap shut on the leg with the stuck overlay, the release button and the bar filling while E
// holds it; the ice over the view of a player who walked into a freeze trap; the fireball of a can
// of petrol going up. Each beside the same view without it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// The player up in the ground-floor hall, or at `at` looking along `yaw` and down by `pitch`,
// Hexla away; `more` adds objects and extends.
std::string standing(const std::string& at, int yaw, int pitch, const std::string& objects = "",
                     const std::string& more = "") {
    return R"({"objects": [)" + objects + R"(], "extend": [
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": )" +
           at + R"(}]},
        {"path": "Player", "modify": [{"type": "Transform", "position": )" +
           at + R"(, "localEulerAngles": [0, )" + std::to_string(yaw) + R"(, 0]}]},
        {"path": "Player/Body/CameraShakeAnim", "modify": [{"type": "Transform", "localEulerAngles": [)" +
           std::to_string(pitch) + R"(, 0, 0]}]},
        {"path": "HexlaParent", "active": false})" +
           more + "]}";
}

std::string script(const AssetsCopy& a, const std::string& lines) {
    auto file = a.dir / "input.jsonl";
    std::ofstream(file) << lines;
    return "--awake --seed 1 --input " + file.string();
}

long redder(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto p = a.at(x, y), q = b.at(x, y);
            sum += (p[0] - (p[1] + p[2]) / 2) - (q[0] - (q[1] + q[2]) / 2);
        }
    return sum / ((x1 - x0) * (y1 - y0));
}

const char* kTrap = R"J({"name": "bearTrap(Clone)", "template": "bearTrap", "position": [8, 0, 2.6]})J";
const char* kFreezeTrap =
    R"J({"name": "FreezeTrapDrop(Clone)", "template": "FreezeTrapDrop", "position": [8, 0.06, 3.1]})J";

}  // namespace

TEST(TrapsLook, TheTrapShutOnTheLegShowsTheOverlayTheReleaseButtonAndItsBar) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // The trap a stride ahead of the player's feet catches the leg at once; the view looks down
    // at it; E holds the release button from 0.8 s.
    AssetsCopy caught("Scene", standing("[8, 0, 2]", 0, 69, kTrap)), loose("Scene", standing("[8, 0, 2]", 0, 69));
    const std::string hold = R"({"time": 0.8, "action": "key", "name": "E", "down": true})"
                             "\n";
    Picture a = caught.shot("caught", 110, "1280x720", script(caught, hold));
    Picture b = loose.shot("loose", 110, "1280x720", script(loose, hold));
    // The trap in the middle of the view, the button below it and the bar below that, filling from
    // its left; the stuck overlay at the edges.
    long trap = 0;
    for (int y = 300; y < 420; ++y)
        for (int x = 560; x < 720; ++x) trap += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 60;
    EXPECT_GT(trap, 160 * 120 / 10) << "no trap in view";
    long button = 0;
    for (int y = 110; y < 210; ++y)
        for (int x = 590; x < 690; ++x) button += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 90;
    EXPECT_GT(button, 100 * 100 / 8) << "the release button's picture";
    EXPECT_GT(redder(a, b, 445, 72, 630, 88), 100) << "the left of the bar is filled";
    EXPECT_LT(redder(a, b, 660, 72, 835, 88), 100) << "the right half of the bar is not yet";
    EXPECT_GT(redder(a, b, 0, 0, 60, 720), 20) << "the stuck overlay at the edge";
}

TEST(TrapsLook, AFrozenPlayerSeesThroughIce) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // W walks the player onto the freeze trap lying a stride ahead; 4 s later the ice is
    // thickening over the view from its edges.
    AssetsCopy frozen("Scene", standing("[8, 0, 2]", 0, 30, kFreezeTrap)), clear("Scene", standing("[8, 0, 2]", 0, 30));
    const std::string walk = R"({"time": 0.3, "action": "key", "name": "W", "down": true})"
                             "\n"
                             R"({"time": 0.6, "action": "key", "name": "W", "down": false})"
                             "\n";
    Picture a = frozen.shot("frozen", 260, "1280x720", script(frozen, walk));
    Picture b = clear.shot("clear", 260, "1280x720", script(clear, walk));
    long edge = 0, edgeLift = 0, blue = 0, blueBefore = 0, cooling = 0;
    for (int y = 0; y < a.h; y += 2)
        for (int x = 0; x < a.w; x += 2) {
            if (!(x < a.w / 8 || x >= a.w - a.w / 8 || y < a.h / 8 || y >= a.h - a.h / 8)) continue;
            ++edge;
            auto p = a.at(x, y);
            edgeLift += a.brightness(x, y) - b.brightness(x, y);
            auto q = b.at(x, y);
            blue += p[2] >= p[0];
            blueBefore += q[2] >= q[0];
            cooling += (p[2] - p[0]) - (q[2] - q[0]);
        }
    EXPECT_GT(edgeLift / edge, 100) << "the ice whitens the edges";
    EXPECT_GT(cooling / edge, 10) << "a cold white over the house's warm colours: bluer than red by more";
    EXPECT_GT(blue, 2 * blueBefore);
}

TEST(TrapsLook, TheCanOfPetrolGoesUpInAFireball) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // In the garage looking west at the can of its first place, out of the blast's reach; a
    // button the test adds sets the can off at 0.5 s, as the shotgun's shot does.
    const std::string shot = R"(,
        {"path": "DunkPlace/DunkPlace1", "active": true},
        {"path": "HUD", "children": [{"name": "TestShot", "layer": "UI", "components": [{"type": "RectTransform"},
          {"type": "Button", "onClick": [{"object": "DunkPlace/DunkPlace1/GasCan", "component": "explode",
                                          "method": "explodeNow"}]}]}]})";
    AssetsCopy boom("Scene", standing("[22.5, 0, 1.4]", 268, 8, "", shot)),
        still("Scene", standing("[22.5, 0, 1.4]", 268, 8, "", shot));
    Picture a = boom.shot("boom", 45, "1280x720",
                          script(boom, R"({"time": 0.5, "action": "click", "object": "HUD/TestShot"})"
                                       "\n"));
    Picture b = still.shot("still", 45, "1280x720", script(still, ""));
    long fire = 0, before = 0;
    for (int y = 0; y < a.h; y += 2)
        for (int x = 0; x < a.w; x += 2) {
            auto p = a.at(x, y), q = b.at(x, y);
            fire += p[0] > 200 && p[1] > 90 && p[2] < 140;
            before += q[0] > 200 && q[1] > 90 && q[2] < 140;
        }
    EXPECT_GT(fire, before + (a.w / 2) * (a.h / 2) / 20) << "no fireball";
}
