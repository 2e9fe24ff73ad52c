// The sliding tiles on the second bedroom's wall and the follower figure in its own scene, as a
// player sees them on the desktop under a virtual X server: each stands out of what is behind it
// (a shot with it against one without it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// The house with the player up before the tiles, the day flow and Hexla held off.
std::string beforeTheTiles(const std::string& more = "") { return awakeAt("[7.6, 3.5, 4.5]", 270, more); }

// The follower's scene with the player facing the figure across the west room.
std::string facingTheFigure(const std::string& more = "") {
    return R"({"extend": [)" + playerAt("[7.0, 0, 11.5]", 0) + more + "]}";
}

}  // namespace

TEST(TilesAndFollowerLook, TheTilesAndTheFigureStandOutOfWhatIsBehindThem) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    struct Row {
        const char* name;
        const char* scene;
        std::string with, without;
        double least;
    } rows[] = {
        {"tiles", "Scene", beforeTheTiles(), beforeTheTiles(R"(, {"path": "TilePuzzle", "active": false})"), 0.05},
        {"follower", "Follower", facingTheFigure(), facingTheFigure(R"(, {"path": "Maniac", "active": false})"), 0.01}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AssetsCopy with(r.scene, r.with), without(r.scene, r.without);
        Picture a = with.shot(r.name, 30, "640x360"), b = without.shot(std::string(r.name) + "-without", 30, "640x360");
        ASSERT_EQ(a.w, b.w);
        EXPECT_GT(changedShare(a, b), r.least);
    }
}
