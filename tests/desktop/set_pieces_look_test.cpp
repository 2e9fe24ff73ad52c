// The set pieces as a player sees them, on the desktop under a virtual X server: the mannequin
// at the kitchen's doorway and the guillotine over the cellar's block, each standing out of the
// room behind it (a shot with the piece against one without it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// The player up at `at` looking along `yaw`, the day flow and Hexla held off; `more` switches
// further objects.
std::string awakeAt(const std::string& at, int yaw, const std::string& more = "") {
    return R"({"extend": [
        {"path": "GameController", "active": false}, {"path": "BedView", "active": false},
        {"path": "HUD/BlackScreen", "active": false}, {"path": "HexlaParent", "active": false},
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": )" +
           at + R"(}]},
        {"path": "Player", "active": true,
         "modify": [{"type": "Transform", "position": )" +
           at + R"(, "localEulerAngles": [0, )" + std::to_string(yaw) + ", 0]}]}" + more + "]}";
}

}  // namespace

TEST(SetPiecesLook, TheMannequinAndTheGuillotineStandOutOfTheirRooms) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    struct Row {
        const char* name;
        const char* at;
        int yaw;
        const char* piece;
        double least;  // the share of the view the piece covers at least
    } rows[] = {{"mannequin", "[13.0, 0, 4.6]", 0, "Scares/Mannequin", 0.01},
                {"guillotine", "[13.0, -3.5, 3.9]", 0, "Targets/Guillotine", 0.01}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AssetsCopy with("Scene", awakeAt(r.at, r.yaw)),
            without("Scene", awakeAt(r.at, r.yaw, std::string(R"(, {"path": ")") + r.piece + R"(", "active": false})"));
        Picture a = with.shot(r.name, 30, "640x360"), b = without.shot(std::string(r.name) + "-without", 30, "640x360");
        ASSERT_EQ(a.w, b.w);
        EXPECT_GT(changedShare(a, b), r.least);
    }
}
