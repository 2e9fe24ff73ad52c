// The desktop draws particle systems and fading bodies: a muzzle flash adding light on a dark wall,
// steam rising and fading behind a glass pane, blood falling, a box whose colour's alpha is lowered
// showing the wall behind it, and a half-faded ragdoll lying where it fell. Under a virtual X server, from a small
// stage of its own that uses the project's particle textures and materials.

#include <gtest/gtest.h>

#include <cmath>

#include "desktop/desktop_support.h"

namespace {

using namespace desktop_test;
namespace fs = std::filesystem;

// The picture test repeats these positions as plain numbers, so moving the camera, an emitter, the
// box or the pane means changing its sample points too. Each ragdoll part keeps its own scale at
// one and puts the visible size on a "Look" child, since a scale on the part would also stretch
// the parts and anchors below it. A capsule's look takes twice the collider's radius and half its
// height: 0.06 and 0.6 become 0.12 and 0.3.
const char* kStage = R"({
 "templates": [
  {"name": "Ragdoll", "layer": 9,
   "components": [{"type": "BoxCollider", "size": [0.34, 0.2, 0.2]}, {"type": "Rigidbody", "mass": 8, "angularDrag": 3, "sleepThreshold": 0.3}],
   "children": [
    {"name": "Look", "scale": [0.34, 0.2, 0.2], "components": [{"type": "MeshRenderer", "materials": ["bodyFade"]}]},
    {"name": "Spine", "layer": 9, "position": [0, 0.36, 0],
     "components": [{"type": "BoxCollider", "size": [0.36, 0.5, 0.22]}, {"type": "Rigidbody", "mass": 12, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, -0.26, 0], "axis": [0, 1, 0], "swingAxis": [1, 0, 0],
                     "swing1Limit": 30, "swing2Limit": 25, "lowTwistLimit": -20, "highTwistLimit": 20}],
     "children": [
      {"name": "Look", "scale": [0.36, 0.5, 0.22], "components": [{"type": "MeshRenderer", "materials": ["bodyFade"]}]},
      {"name": "Head", "layer": 9, "position": [0, 0.42, 0],
       "components": [{"type": "BoxCollider", "size": [0.22, 0.26, 0.24]}, {"type": "Rigidbody", "mass": 4, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, -0.17, 0], "axis": [0, 1, 0],
                       "swing1Limit": 40, "swing2Limit": 40, "lowTwistLimit": -45, "highTwistLimit": 45}],
       "children": [{"name": "Look", "scale": [0.22, 0.26, 0.24], "components": [{"type": "MeshRenderer", "materials": ["bodyFade"]}]}]},
      {"name": "ArmL", "layer": 9, "position": [-0.3, 0, 0],
       "components": [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.6}, {"type": "Rigidbody", "mass": 3, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, 0.25, 0], "axis": [0, -1, 0],
                       "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}],
       "children": [{"name": "Look", "scale": [0.12, 0.3, 0.12], "components": [{"type": "MeshRenderer", "shape": "capsule", "materials": ["bodyFade"]}]}]},
      {"name": "ArmR", "layer": 9, "position": [0.3, 0, 0],
       "components": [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.6}, {"type": "Rigidbody", "mass": 3, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, 0.25, 0], "axis": [0, -1, 0],
                       "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}],
       "children": [{"name": "Look", "scale": [0.12, 0.3, 0.12], "components": [{"type": "MeshRenderer", "shape": "capsule", "materials": ["bodyFade"]}]}]}]},
    {"name": "LegL", "layer": 9, "position": [-0.1, -0.5, 0],
     "components": [{"type": "CapsuleCollider", "radius": 0.08, "height": 0.8}, {"type": "Rigidbody", "mass": 7, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, 0.4, 0], "axis": [0, -1, 0], "swingAxis": [1, 0, 0],
                     "swing1Limit": 70, "swing2Limit": 30, "lowTwistLimit": -30, "highTwistLimit": 30}],
     "children": [{"name": "Look", "scale": [0.16, 0.4, 0.16], "components": [{"type": "MeshRenderer", "shape": "capsule", "materials": ["bodyFade"]}]}]},
    {"name": "LegR", "layer": 9, "position": [0.1, -0.5, 0],
     "components": [{"type": "CapsuleCollider", "radius": 0.08, "height": 0.8}, {"type": "Rigidbody", "mass": 7, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, 0.4, 0], "axis": [0, -1, 0], "swingAxis": [1, 0, 0],
                     "swing1Limit": 70, "swing2Limit": 30, "lowTwistLimit": -30, "highTwistLimit": 30}],
     "children": [{"name": "Look", "scale": [0.16, 0.4, 0.16], "components": [{"type": "MeshRenderer", "shape": "capsule", "materials": ["bodyFade"]}]}]}]}],
 "objects": [
  {"name": "Cam", "position": [0, 1.5, 0], "components": [{"type": "Camera", "fieldOfView": 60}]},
  {"name": "Sun", "rotation": [50, 20, 0], "components": [{"type": "Light", "lightType": "directional"}]},
  {"name": "Floor", "position": [0, -0.5, 4], "scale": [12, 1, 12],
   "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "materials": ["floorGrey"]}]},
  {"name": "DarkWall", "position": [0, 2, 9], "scale": [14, 6, 0.2], "components": [{"type": "MeshRenderer", "materials": ["wallDark"]}]},
  {"name": "WhitePanel", "position": [0, 1.5, 7], "scale": [1.6, 1.6, 0.1], "components": [{"type": "MeshRenderer", "materials": ["panelWhite"]}]},
  {"name": "FadedBox", "position": [0, 1.5, 5], "components": [{"type": "MeshRenderer", "materials": ["boxFaded"]}]},
  {"name": "BluePane", "position": [2.3, 0.9, 4.2], "scale": [0.4, 0.4, 0.05], "components": [{"type": "MeshRenderer", "materials": ["paneBlue"]}]},
  {"name": "MuzzleFlash", "position": [-2, 1.5, 5], "components": [{"type": "ParticleSystem", "material": "particleMuzzleFlash",
     "rate": 120, "burst": 8, "speed": 0.3, "spread": 40, "lifetime": 0.12, "startSize": 0.9, "endSize": 1.3,
     "startColor": [1, 1, 1, 1], "endColor": [1, 0.6, 0.3, 0.3]}]},
  {"name": "Steam", "position": [2.5, 0.2, 5], "rotation": [-90, 0, 0], "components": [{"type": "ParticleSystem", "material": "particleSteam",
     "rate": 40, "speed": 0.7, "spread": 15, "lifetime": 2.5, "startSize": 0.3, "endSize": 1.3,
     "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0]}]},
  {"name": "Blood", "position": [-2, 0.6, 3.5], "rotation": [-60, 0, 0], "components": [{"type": "ParticleSystem", "material": "particleBlood",
     "rate": 25, "speed": 2.5, "spread": 25, "lifetime": 0.8, "gravityModifier": 1, "startSize": 0.12, "endSize": 0.08}]},
  {"name": "Body", "template": "Ragdoll", "position": [-0.8, 1.0, 3.2], "rotation": [0, 70, 0]}
 ]})";

// Owns a throwaway project on disk: the constructor writes it, shot() runs the program on it, and
// the destructor deletes it with the pictures inside.
struct Stage {
    fs::path dir;
    Stage() {
        dir = testDir("particles");
        // The directories come first because an ofstream does not create missing ones; it would
        // fail without a word and leave the stage short of a file.
        fs::create_directories(dir / "scenes" / "Stage");
        fs::create_directories(dir / "textures");
        fs::create_directories(dir / "materials");
        fs::path project = FIVEDAYS_ASSETS_DIR;
        // copy_file throws if the source is missing or the target already exists, so a renamed
        // project texture stops the test here and not at a puzzling pixel.
        for (const char* t : {"muzzleFlash", "bloodDrop", "steamPuff"})
            fs::copy_file(project / "textures" / (std::string(t) + ".png"),
                          dir / "textures" / (std::string(t) + ".png"));
        for (const char* m : {"particleMuzzleFlash", "particleBlood", "particleSteam"})
            fs::copy_file(project / "materials" / (std::string(m) + ".json"),
                          dir / "materials" / (std::string(m) + ".json"));
        // The stream is a temporary, closed at the end of the statement, so each file is complete
        // on disk before the program starts. The stage refers to these files by name without the
        // ".json".
        auto material = [&](const char* name, const char* json) { std::ofstream(dir / "materials" / name) << json; };
        material("floorGrey.json", R"({"color": [0.35, 0.33, 0.3, 1]})");
        // Unlit, so that the sun and the ambient light do not lift the wall towards the limit of
        // 120 the test sets for it.
        material("wallDark.json", R"({"color": [0.05, 0.05, 0.06, 1], "shader": "Unlit/Color"})");
        material("panelWhite.json", R"({"color": [1, 1, 1, 1], "shader": "Unlit/Color"})");
        // A colour whose alpha code lowered, with a shader that is not itself transparent.
        material("boxFaded.json", R"({"color": [1, 0, 0, 0.4], "shader": "Unlit/Color"})");
        material("paneBlue.json", R"({"color": [0.1, 0.2, 1, 0.85], "shader": "Unlit/Transparent"})");
        material("bodyFade.json",
                 R"({"color": [0.85, 0.7, 0.6, 0.55], "shader": "Legacy Shaders/Transparent/VertexLit"})");
        // The position in the list is the layer's number: "Ragdoll" comes after nine others, so it
        // is 9, the number the template's parts carry. Adding or removing a name before it would
        // break that match.
        std::ofstream(dir / "project.json") << R"({"layers": ["Default", "", "", "", "", "", "", "", "", "Ragdoll"],
            "scenes": ["Stage"], "physics": {"ignoreLayerCollisions": [["Ragdoll", "Ragdoll"]]},
            "render": {"ambientLight": [0.5, 0.5, 0.5, 1]}})";
        std::ofstream(dir / "scenes" / "Stage" / "a.json") << kStage;
    }
    ~Stage() { fs::remove_all(dir); }
    // The checks in here are EXPECT because ASSERT cannot be used in a function that returns a
    // value. After a failure the picture may be unread, so the caller must check its width before
    // sampling.
    Picture shot(const std::string& name, int frames) const {
        Picture p;
        auto file = dir / (name + ".png");
        Result r =
            run("--scene Stage --size 1280x720 --screenshot " + file.string() + " --frames " + std::to_string(frames) +
                " --assets " + dir.string() + " --settings " + (dir / "s.json").string());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(p.read(file)) << file;
        // Copied out now because the destructor deletes the original. The variable must name a
        // directory that exists, as copy_file does not create one; a picture from an earlier run
        // is replaced.
        if (const char* keep = std::getenv("FIVEDAYS_KEEP_SHOTS"))
            fs::copy_file(file, fs::path(keep) / (name + ".png"), fs::copy_options::overwrite_existing);
        return p;
    }
};

// Where a point of the stage lands on the 1280 x 720 picture (origin at the bottom left), seen
// from the camera at (0, 1.5, 0) looking along +Z with a vertical field of 60 degrees.
std::array<int, 2> onScreen(float x, float y, float z) {
    // Half the view's height at a depth of 1, from half the 60 degree field: about 0.577.
    const float t = std::tan(30.0f * 3.14159265f / 180.0f);
    // Both run from -1 to 1 across the picture. z is the depth from the camera and must be above
    // zero.
    float nx = x / (z * t * 1280.0f / 720.0f), ny = (y - 1.5f) / (z * t);
    // The flash at (-2, 1.5, 5) gives nx = -2 / 5.132 = -0.39 and ny = 0, so pixel (390, 360).
    // Nothing is clamped: a point out of view gives a pixel outside the picture.
    return {static_cast<int>(640 + nx * 640), static_cast<int>(360 + ny * 360)};
}

TEST(ParticlesDrawn, FlashSteamAndAFadedBodyOnTheDesktop) {
    if (!haveFrontEnd()) GTEST_SKIP() << "no front end or no Xvfb here";
    Stage s;
    // Steam needs time to reach its sample point: 0.9 m at 0.7 m/s is about 1.3 s, so far fewer
    // frames would find bare wall there.
    Picture p = s.shot("particles", 150);
    ASSERT_EQ(p.w, 1280);

    // Sprites travel at most 0.3 x 0.12 = 0.036 m in their life, so they pile up at the emitter
    // and their light sums there.
    auto flash = onScreen(-2, 1.5f, 5);
    // 1.7 m up is out of reach of a sprite 1.3 m wide, and the line of sight still meets the wall,
    // at a height of about 4.5 of its 5 m.
    auto beside = onScreen(-2, 3.2f, 5);  // the dark wall above the flash
    EXPECT_GT(p.brightness(flash[0], flash[1]), 600) << "the flash adds its light";
    EXPECT_LT(p.brightness(beside[0], beside[1]), 120) << "the wall around it stays dark";
    auto flashColour = p.at(flash[0], flash[1]);
    // Equality is allowed because summed light can saturate both channels at 255.
    EXPECT_GE(flashColour[0], flashColour[2]) << "warm, not blue";

    // At the pane's depth this line of sight is at y = 1.5 - 0.4 x 4.2 / 5 = 1.16, just over the
    // pane's top edge at 1.1, so no blue gets into the sample.
    auto steam = onScreen(2.5f, 1.1f, 5);
    auto steamColour = p.at(steam[0], steam[1]);
    EXPECT_GT(p.brightness(steam[0], steam[1]), 150) << "steam over the dark wall";
    EXPECT_LT(std::abs(steamColour[0] - steamColour[2]), 30) << "white steam";
    // A puff's centre climbs at most 0.7 x 2.5 = 1.75 m, to y = 1.95, so only the edges of old,
    // nearly clear puffs reach this point.
    auto topOfSteam = onScreen(2.5f, 2.2f, 5);
    EXPECT_LT(p.brightness(topOfSteam[0], topOfSteam[1]), 300) << "old puffs, the largest, have faded";
    // This line of sight passes over the wall, at about 5.2 m where it ends at 5, so the limit
    // below also relies on a dark background.
    auto aboveSteam = onScreen(2.5f, 3.6f, 5);
    EXPECT_LT(p.brightness(aboveSteam[0], aboveSteam[1]), 120) << "and it rises no higher";

    // A pane in front of the steam lies over it: the two are drawn farthest first.
    auto pane = onScreen(2.3f, 0.9f, 4.2f);
    auto paneColour = p.at(pane[0], pane[1]);
    // The pane alone puts blue 0.85 x 0.9 x 255 = 195 above red, and white steam behind it adds
    // equally to both. Steam drawn on top would shrink that gap.
    EXPECT_GT(paneColour[2], paneColour[0] + 100) << "blue over the steam, not steam over the blue";

    // Red at 0.4 over white: (1, 0.6, 0.6).
    auto box = onScreen(0, 1.5f, 5);
    auto boxColour = p.at(box[0], box[1]);
    EXPECT_GT(boxColour[0], 230);
    // One layer of the box leaves 0.6 x 255 = 153. An opaque box would leave 0, and blending two
    // of its faces 0.36 x 255 = 92, both under the limit.
    EXPECT_GT(boxColour[1], 115) << "the white panel shows through";
    EXPECT_LT(boxColour[1], 190) << "and the box tints it";
    // The red box adds nothing to green or blue and the panel gives both the same, so a gap would
    // mean that something else tints the pixel.
    EXPECT_NEAR(boxColour[1], boxColour[2], 12);
}

}  // namespace
