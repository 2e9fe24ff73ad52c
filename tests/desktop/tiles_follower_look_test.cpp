// The sliding tiles on the upper corridor's wall and the follower figure in its own scene, as a
// player sees them on the desktop under a virtual X server: each stands out of what is behind it
// (a shot with it against one without it), and the tiles show their picture, warm at the top left
// and cold at the bottom right.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

std::string placePlayer(const std::string& at, int yaw) {
    return R"({"path": "Player", "active": true, "modify": [{"type": "Transform", "position": )" + at +
           R"(, "localEulerAngles": [0, )" + std::to_string(yaw) + ", 0]}]}";
}

// The house with the player up before the tiles, the day flow and Hexla held off.
std::string beforeTheTiles(const std::string& more = "") {
    return R"({"extend": [
        {"path": "GameController", "active": false}, {"path": "BedView", "active": false},
        {"path": "HUD/BlackScreen", "active": false}, {"path": "HexlaParent", "active": false},
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": [2.5, 3.5, 9.6]}]}, )" +
           placePlayer("[2.5, 3.5, 9.6]", 0) + more + "]}";
}

// The follower's scene with the player facing the figure across the west room.
std::string facingTheFigure(const std::string& more = "") {
    return R"({"extend": [)" + placePlayer("[6.0, 0, 8.5]", 0) + more + "]}";
}

double changedShare(const Picture& a, const Picture& b) {
    long changed = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) changed += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 60;
    return static_cast<double>(changed) / (a.w * a.h);
}

}  // namespace

TEST(TilesAndFollowerLook, TheTilesAndTheFigureStandOutOfWhatIsBehindThem) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    struct Row {
        const char* name;
        const char* scene;
        std::string with, without;
        double least;
    } rows[] = {{"tiles", "Scene", beforeTheTiles(), beforeTheTiles(R"(, {"path": "TilePuzzle", "active": false})"),
                 0.05},
                {"follower", "Follower", facingTheFigure(),
                 facingTheFigure(R"(, {"path": "Maniac", "active": false})"), 0.01}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AssetsCopy with(r.scene, r.with), without(r.scene, r.without);
        Picture a = with.shot(r.name, 30, "640x360"), b = without.shot(std::string(r.name) + "-without", 30, "640x360");
        ASSERT_EQ(a.w, b.w);
        EXPECT_GT(changedShare(a, b), r.least);
        if (std::string(r.name) != "tiles") continue;
        // The board's middle row, from west to east: the warm tiles on the left of the view.
        int warm = 0, cold = 0;
        for (int x = 0; x < a.w / 2; ++x) warm += a.at(x, a.h / 2)[0] - a.at(x, a.h / 2)[2];
        for (int x = a.w / 2; x < a.w; ++x) cold += a.at(x, a.h / 2)[0] - a.at(x, a.h / 2)[2];
        EXPECT_GT(warm, cold) << "the picture runs warm to cold across the board";
    }
}
