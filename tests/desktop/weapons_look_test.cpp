// What the knock-outs and the weapons look like on the desktop under a virtual X server: Hexla's
// ragdoll lying on the hall's floor, the shotgun's muzzle flash, the pepper spray's cloud. Each is
// compared with the same view without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// The player up in the ground-floor hall at (8, 0, z) looking north along it, `pitch` degrees
// down, the day flow and Hexla held off; `more` adds entries to the extend list.
std::string inTheHall(float z, int pitch, const std::string& more = "") {
    return awakeAt("[8, 0, " + std::to_string(z) + "]", 0,
                   pitched("Player/Body/CameraShakeAnim/Main Camera", pitch) + more);
}

// The pixels that differ between two pictures by more than `by` (summed over red, green and blue),
// within a part of the screen, and how far right and up they lie on average.
struct Difference {
    long count = 0;
    double x = 0, y = 0;
    long brighter = 0;  // of them, those brighter in the first
};
Difference differ(const Picture& a, const Picture& b, int by = 90) {
    Difference d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            auto p = a.at(x, y), q = b.at(x, y);
            int diff = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            if (diff <= by) continue;
            ++d.count;
            d.x += x;
            d.y += y;
            if (a.brightness(x, y) > b.brightness(x, y)) ++d.brighter;
        }
    if (d.count) d.x /= d.count, d.y /= d.count;
    return d;
}

}  // namespace

TEST(WeaponsLook, HerRagdollLiesOnTheHallsFloor) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // The placer drops it 5 s in; at 9.5 s it lies still, before it fades.
    AssetsCopy fallen("Scene", inTheHall(0.8f, 35, R"(, {"path": "RagdollSpawner", "active": true})")),
        empty("Scene", inTheHall(0.8f, 35));
    Picture a = fallen.shot("ragdoll", 570), b = empty.shot("hall", 570);
    ASSERT_EQ(a.w, b.w);
    Difference d = differ(a, b);
    // A body the size of a grown woman lying a few metres ahead on the floor the view looks down
    // on, and not all over the view. She topples as she stood, away from the view: it sees her
    // from her feet, foreshortened.
    EXPECT_GT(d.count, a.w * a.h / 200);
    EXPECT_LT(d.count, a.w * a.h / 3);
    EXPECT_GT(d.y, a.h * 0.25);
    EXPECT_LT(d.y, a.h * 0.8);
    EXPECT_NEAR(d.x, a.w / 2.0, a.w * 0.15);
}

TEST(WeaponsLook, TheShotFlashesAtTheMuzzle) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // Holding the loaded shotgun; the fire button is pressed at 1 s and the picture is taken in
    // the flash's first frames.
    std::string loaded = R"(, {"path": "Player/Hand/Shotgun", "active": true},
        {"path": "Player/Hand/ShootRay", "active": true}, {"path": "HUD/ShootButtonHolder/ShootButton", "active": true})";
    AssetsCopy held("Scene", inTheHall(1.0f, 0, loaded));
    std::ofstream(held.dir / "fire.jsonl")
        << R"({"time": 1.0, "action": "click", "object": "HUD/ShootButtonHolder/ShootButton"})"
        << "\n";
    Picture a = held.shot("flash", 62, "1280x720", "--input " + (held.dir / "fire.jsonl").string());
    Picture b = held.shot("no-flash", 62);
    ASSERT_EQ(a.w, b.w);
    Difference d = differ(a, b);
    // A burst of light below the middle of the view, at the end of the held shotgun.
    EXPECT_GT(d.count, 400);
    EXPECT_GT(d.brighter, d.count * 6 / 10);
    EXPECT_NEAR(d.x, a.w / 2.0, a.w * 0.2);
    EXPECT_LT(d.y, a.h * 0.5);
}

TEST(WeaponsLook, ThePepperSpraysACloudAheadOfTheView) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    std::string can = R"(, {"path": "Player/Hand/PepperSpray", "active": true})";
    AssetsCopy spraying("Scene",
                        inTheHall(1.0f, 0, can + R"(, {"path": "Player/Hand/PepperSpray/Spray", "active": true})")),
        holding("Scene", inTheHall(1.0f, 0, can));
    Picture a = spraying.shot("pepper", 45), b = holding.shot("can", 45);
    ASSERT_EQ(a.w, b.w);
    Difference d = differ(a, b, 60);
    EXPECT_GT(d.count, a.w * a.h / 50);
    // Orange-red: where the cloud is, the red grows more than the blue.
    long redder = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            auto p = a.at(x, y), q = b.at(x, y);
            if ((p[0] - q[0]) - (p[2] - q[2]) > 40) ++redder;
        }
    EXPECT_GT(redder, d.count / 3);
    EXPECT_NEAR(d.x, a.w / 2.0, a.w * 0.2);
}
