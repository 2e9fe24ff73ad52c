// The flying head as a player meets it in the attic, on the desktop under a virtual X server: shot
// from the attic's south end with the head out and held still (its clip and its remover off), with
// its scare face showing, and without it. Each stands out of the dark attic, and the scare face
// is brighter than the head. With FIVEDAYS_SHOTS set to a folder, the pictures are kept there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_support.h"

using namespace desktop_test;

namespace {

// The house with the player in the attic's south end facing the head's place, the day flow and
// Hexla held off; `head` is set-up of the head.
std::string inTheAttic(const std::string& head) {
    return std::string(R"({"extend": [
        {"path": "GameController", "active": false}, {"path": "BedView", "active": false},
        {"path": "HUD/BlackScreen", "active": false}, {"path": "HexlaParent", "active": false},
        {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": [4.6, 7.0, 6.2]}]},
        {"path": "Player", "active": true, "modify": [{"type": "Transform", "position": [4.6, 7.0, 6.2],
                                                       "localEulerAngles": [0, 203, 0]}]},
        {"path": "Player/Body/CameraShakeAnim", "modify": [{"type": "Transform", "localEulerAngles": [6, 0, 0]}]})") +
           head + "]}";
}

const char* kHeldStill = R"(, {"path": "FlyingHead", "active": true, "modify": [
    {"type": "Animation", "playAutomatically": false}, {"type": "selfDestructMomFly", "enabled": false}]})";

void keep(const AssetsCopy& copy, const std::string& name) {
    if (const char* out = std::getenv("FIVEDAYS_SHOTS"))
        std::filesystem::copy_file(copy.dir / (name + ".png"), std::filesystem::path(out) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

long brightness(const Picture& p) {
    long sum = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) sum += p.brightness(x, y);
    return sum;
}

}  // namespace

TEST(FlyingHeadLook, TheHeadAndItsScareFaceStandOutOfTheDarkAttic) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    AssetsCopy head("Scene", inTheAttic(kHeldStill)), none("Scene", inTheAttic("")),
        face("Scene",
             inTheAttic(std::string(kHeldStill) + R"(, {"path": "FlyingHead/Figure/ScareFace", "active": true})"));
    Picture a = head.shot("flying-head", 30), b = none.shot("flying-head-empty", 30),
            c = face.shot("flying-head-scare-face", 30);
    keep(head, "flying-head");
    keep(face, "flying-head-scare-face");
    ASSERT_EQ(a.w, b.w);
    EXPECT_GT(changedShare(a, b), 0.01) << "the head covers too little of the view";
    EXPECT_GT(changedShare(c, b), 0.01);
    EXPECT_GT(brightness(c), brightness(a)) << "the face flashes brighter than the head";
}
