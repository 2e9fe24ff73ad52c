// The set pieces as a player sees them, on the desktop under a virtual X server: the mannequin
// at the kitchen's doorway, the guillotine over the cellar's block, the cell's barred door standing
// open, the bell and the picture in the living room and the steel door in the corridor, the garage's
// back door and the plate before it, the grate over the hole under the cellar stairs, each standing
// out of the room behind it (a shot with the piece against one without it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

TEST(SetPiecesLook, EachSetPieceStandsOutOfItsRoom) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    struct Row {
        const char* name;
        const char* at;
        int yaw;
        const char* piece;
        double least;  // the share of the view the piece covers at least
    } rows[] = {{"mannequin", "[13.0, 0, 4.6]", 0, "Scares/Mannequin", 0.01},
                {"guillotine", "[13.0, -3.5, 3.9]", 0, "Targets/Guillotine", 0.01},
                {"cell", "[3.0, -3.5, 10.0]", 180, "House/Cellar/prisonDoor", 0.01},
                {"bell", "[4.0, 0, 4.4]", 180, "SetPieces/Bell", 0.001},
                {"picture", "[4.0, 0, 4.4]", 180, "SetPieces/FallingPicture", 0.001},
                {"steel-door", "[4.2, 0, 9.4]", 165, "House/GroundFloor/DoorLiving/Door", 0.05}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AssetsCopy with("Scene", awakeAt(r.at, r.yaw)),
            without("Scene", awakeAt(r.at, r.yaw, std::string(R"(, {"path": ")") + r.piece + R"(", "active": false})"));
        Picture a = with.shot(r.name, 30, "640x360"), b = without.shot(std::string(r.name) + "-without", 30, "640x360");
        ASSERT_EQ(a.w, b.w);
        EXPECT_GT(changedShare(a, b), r.least);
    }
}

TEST(SetPiecesLook, TheBackDoorItsPlateAndTheCellarGrateStandOut) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    // Looking down a little, as a player does at what lies on the floor before them.
    const std::string down =
        R"(, {"path": "Player/Body/CameraShakeAnim/Main Camera",
              "modify": [{"type": "Transform", "localEulerAngles": [28, 0, 0]}]})";
    struct Row {
        const char* name;
        const char* at;
        const char* piece;
        double least;
    } rows[] = {{"back-door", "[21.2, 0, 4.4]", "Plates/BackDoor", 0.05},
                {"pressure-plate", "[21.2, 0, 4.4]", "Plates/PressurePlate", 0.002},
                {"grate", "[11.2, -3.5, 7.2]", "Plates/TunnelLock", 0.005}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AssetsCopy with("Scene", awakeAt(r.at, 0, down)),
            without("Scene", awakeAt(r.at, 0, down + R"(, {"path": ")" + r.piece + R"(", "active": false})"));
        Picture a = with.shot(r.name, 30, "640x360"), b = without.shot(std::string(r.name) + "-without", 30, "640x360");
        ASSERT_EQ(a.w, b.w);
        EXPECT_GT(changedShare(a, b), r.least);
    }
}
