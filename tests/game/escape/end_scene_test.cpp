// The ending scene as shipped: which ending plays, how long it lasts, the teddy key, the fog and
// the ghost, and the set pieces' helpers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/runtime.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "game/escape/FrontDoorEnding.h"

namespace {

// Runs the real runtime on the shipped assets with a settings file written for the test. The
// settings decide which ending plays, so they are written before the scene is loaded. The trace
// keeps the world's events for sounds() to count.
struct Ending {
    app::Runtime rt;
    std::vector<nlohmann::json> trace;
    explicit Ending(const nlohmann::json& settings) {
        // The process id in the name keeps test processes that run side by side from sharing a
        // file.
        std::string file = ::testing::TempDir() + std::to_string(::getpid()) + "-end-scene-settings.json";
        std::remove(file.c_str());
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before init is given the path.
        std::ofstream(file) << settings.dump();
        std::string error;
        // The ASSERT macros return from the function they are in and do not compile in a
        // constructor, so failures are added by hand.
        if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, file, error)) ADD_FAILURE() << error;
        rt.world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        if (!rt.world->loadSceneNow("EndScene")) ADD_FAILURE() << "the ending did not load";
    }
    engine::World& w() { return *rt.world; }
    void step() { w().step(1.0f / 60.0f); }
    // Here t is a moment on the world's clock, not a length of time, so successive calls must go
    // forward. The loop also ends when the scene is left, and 1e-6 absorbs the rounding of the
    // summed steps.
    void until(double t) {
        while (w().time().time < t - 1e-6 && w().sceneName() == "EndScene") step();
    }
    bool active(const char* path) {
        engine::GameObject* o = w().findPath(path);
        return o && o->activeSelf();
    }
    // Counts the starts since the scene began to load, so an expected 1 also fails if the clip
    // starts a second time.
    int sounds(const char* clip) const {
        int n = 0;
        for (auto& e : trace)
            if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == clip) ++n;
        return n;
    }
};

// The teddy ending needs the value 1 exactly: 7 gives the plain one. DiffData 4 is practice and
// returns to the menu at 23 s, not 17, whichever ending plays.
TEST(EndScene, TheTeddyKeyChoosesTheEndingWhichReturnsToTheMenuOnTime) {
    struct Row {
        int teddy, difficulty;
        bool teddyEnding;
        double menuAt;
    } rows[] = {{1, 0, true, 17}, {0, 0, false, 17}, {7, 1, false, 17}, {1, 4, true, 23}, {0, 4, false, 23}};
    for (const Row& r : rows) {
        SCOPED_TRACE("teddyInPlace " + std::to_string(r.teddy) + ", DiffData " + std::to_string(r.difficulty));
        Ending e(nlohmann::json{{"teddyInPlace", r.teddy}, {"DiffData", r.difficulty}});
        bool practice = r.difficulty == 4;
        e.until(1);
        EXPECT_EQ(e.active("Cam2"), r.teddyEnding);
        EXPECT_EQ(e.active("CameraRig/Cam1"), !r.teddyEnding);
        EXPECT_EQ(e.active("Hexla2"), r.teddyEnding);
        EXPECT_EQ(e.active("Hexla1"), !r.teddyEnding && !practice);
        EXPECT_EQ(e.active("Hexla3Home"), practice);
        EXPECT_EQ(e.active("EndCanvas/TheEndText1"), !practice);
        EXPECT_EQ(e.active("EndCanvas/TheEndText2"), practice);
        if (r.teddyEnding) {
            EXPECT_EQ(e.active("Teddy"), !practice);
            EXPECT_EQ(e.active("HexlaGoneTeddy"), practice);
            // The key is cleared at about 10 s, and the looks at 9.9 and 10.05 s lie on either
            // side of that.
            e.until(9.9);
            EXPECT_EQ(e.w().settings().getInt("teddyInPlace"), 1) << "kept until the ghost has begun to go";
            e.until(10.05);
            EXPECT_EQ(e.w().settings().getInt("teddyInPlace"), 0);
        }
        e.until(r.menuAt - 0.05);
        EXPECT_EQ(e.w().sceneName(), "EndScene");
        e.w().setTimeScale(0.5f);  // the way back sets the time scale to 1
        e.until(r.menuAt + 0.1);
        e.step();
        EXPECT_EQ(e.w().sceneName(), "Menu");
        EXPECT_EQ(e.w().timeScale(), 1.0f);
    }
}

TEST(EndScene, FogClosesInAndTheGhostFadesUnlessPractice) {
    for (int difficulty : {0, 4}) {
        SCOPED_TRACE("DiffData " + std::to_string(difficulty));
        bool practice = difficulty == 4;
        Ending plain(nlohmann::json{{"DiffData", difficulty}});
        auto* end = plain.w().find("EndController")->getComponent<game::FrontDoorEnding>();
        auto& render = plain.w().system<engine::RenderSystem>()->settings();
        plain.until(6.9);
        EXPECT_FALSE(end->fog);
        // Gives the fog a known distance just before it starts to close in at 7 s. From 9 it must
        // reach 0 by 8.1 s, or still be 9 with DiffData 4.
        render.fogEndDistance = 9;
        plain.until(7.05);
        EXPECT_EQ(end->fog, !practice);
        plain.until(8.1);
        EXPECT_FALSE(end->fog);
        EXPECT_FLOAT_EQ(render.fogEndDistance, practice ? 9.0f : 0.0f) << "9 m close in within one second";
        plain.until(10.5);
        auto* hexlaClips = plain.w().findPath("Hexla1")->getComponent<engine::Animation>();
        EXPECT_EQ(hexlaClips->isPlaying("HexlaMoveCamera"), !practice);
        EXPECT_EQ(plain.active("EndSoundEffects"), !practice);

        Ending teddy(nlohmann::json{{"DiffData", difficulty}, {"teddyInPlace", 1}});
        // The ghost's checks are the same for both difficulties: it fades with DiffData 4 too.
        auto* ghost = teddy.w().findPath("Hexla2/Oriska")->getComponent<engine::MeshRenderer>();
        float start = ghost->color().a;
        teddy.until(7.0);
        EXPECT_FLOAT_EQ(ghost->color().a, start);
        teddy.until(9.0);
        EXPECT_NEAR(ghost->color().a, start - 0.3f * 2, 0.02f) << "0.3 a second at a fade speed of 1";
        // Five seconds at 0.3 take off 1.5, so even a start at a full alpha of 1 would be at -0.5
        // here.
        teddy.until(12.0);
        EXPECT_LT(ghost->color().a, 0.0f) << "the fade is not held at zero";
    }
}

TEST(EndScene, TheSetPiecesPlayTheirSoundsAndTheBookCameraAtHalfSpeed) {
    for (int nightmare : {0, 1}) {
        SCOPED_TRACE("NightMareOnOff " + std::to_string(nightmare));
        Ending e(nlohmann::json{{"NightMareOnOff", nightmare}});
        e.step();
        auto* rig = e.w().find("CameraRig")->getComponent<engine::Animation>();
        EXPECT_TRUE(rig->isPlaying("EndBookCamera"));
        ASSERT_NE(rig->state("EndBookCamera"), nullptr);
        EXPECT_FLOAT_EQ(rig->state("EndBookCamera")->speed, 0.5f);
        auto* front = e.w().findPath("House/Front")->getComponent<engine::MeshRenderer>();
        auto* door = e.w().findPath("House/DoorFrame")->getComponent<engine::MeshRenderer>();
        const char* want = nightmare ? "bloodOld" : "wallPlank";
        EXPECT_EQ(front->currentMaterial(0).mainTexture, want);
        EXPECT_EQ(door->currentMaterial(1).mainTexture, nightmare ? "bloodOld" : "doorWood");
        EXPECT_EQ(door->currentMaterial(0).mainTexture, "doorWood") << "only the second slot";
        e.until(0.5);
        EXPECT_EQ(e.sounds("bookMusic"), 1) << "the music starts at the clip's event";
        e.until(5.9);
        EXPECT_EQ(e.sounds("standUp"), 0);
        e.until(6.2);
        EXPECT_EQ(e.sounds("standUp"), 1) << "the book camera's event at 3 s of clip time (6 s at half speed)";
        // The set piece appears at about 10 s, which puts its sound at about 11 s, between these
        // two looks.
        e.until(10.9);
        EXPECT_EQ(e.sounds("skratt"), 0);
        e.until(11.2);
        EXPECT_EQ(e.sounds("skratt"), 1) << "Hexla's sound 1 s after her set piece appears";
    }
}

}  // namespace
