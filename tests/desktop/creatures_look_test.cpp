// The creatures as a player sees them on the desktop, under a virtual X server: the spider in its
// den in the attic, the crow eating at its bowl in the garage, a rat in the cellar and the ghost
// at the end of the upstairs corridor. Each is shot twice from where a player would stand, with
// the creature and without it: where it is, the picture changes, and it stands out of the dark.
// With FIVEDAYS_SHOTS set to a folder, the pictures are kept there to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

struct View {
    const char* name;
    const char* player;  // position
    int yaw, pitch;
    const char* creature;  // what is shown, switched off for the picture without it
    const char* more;      // set-up of both pictures
    int frames;
    int least;  // the least share of the view it covers, in ten-thousandths
};

std::string scene(const View& v, bool with) {
    std::string more = pitched("Player/Body/CameraShakeAnim", v.pitch);
    if (*v.more) more += std::string(", ") + v.more;
    more += std::string(R"(, {"path": ")") + v.creature + R"(", "active": )" + (with ? "true" : "false") + "}";
    return awakeAt(v.player, v.yaw, more);
}

void keep(const AssetsCopy& copy, const std::string& name) {
    if (const char* out = std::getenv("FIVEDAYS_SHOTS"))
        std::filesystem::copy_file(copy.dir / (name + ".png"), std::filesystem::path(out) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

TEST(CreaturesLook, EachCreatureStandsOutWhereAPlayerWouldSeeIt) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    const View views[] = {
        {"spider-in-the-attic", "[10.6, 7.0, 1.2]", 90, 22, "Spider", "", 30, 100},
        {"crow-at-its-bowl", "[17.45, 0, 5.7]", 0, 58, "Crow/CrowEat",
         R"({"path": "Crow/CrowBur", "active": false}, {"path": "CrowCage/SeedBowl/Seed", "active": true})", 30, 20},
        {"rat-in-the-cellar", "[3.0, -3.5, 9.4]", 270, 62, "Rat1", R"({"path": "Rat2", "active": false})", 20, 5},
        // She fades in from nothing at 0.11 a second: about half there after 5 s.
        {"ghost-in-the-corridor", "[12.2, 3.5, 7.1]", 90, 8, "Oriska", "", 300, 300},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        AssetsCopy with("Scene", scene(v, true)), without("Scene", scene(v, false));
        Picture a = with.shot(v.name, v.frames), b = without.shot(std::string(v.name) + "-empty", v.frames);
        keep(with, v.name);
        ASSERT_EQ(a.w, b.w);
        long changed = 0, contrast = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                int d = std::abs(a.brightness(x, y) - b.brightness(x, y));
                if (d > 30) {
                    ++changed;
                    contrast += d;
                }
            }
        EXPECT_GT(changed * 10000, static_cast<long>(a.w) * a.h * v.least) << "it covers too little of the view";
        // Dark creatures in dark rooms: a difference of 35 in the sum of red, green and blue.
        EXPECT_GT(contrast / std::max(changed, 1L), 35) << "it does not stand out";
    }
}
