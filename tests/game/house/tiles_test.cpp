// The sliding tiles: taps through the main camera, the order of the free sides, the probes that
// keep the sides' flags, and two taps between two physics steps that must not put two tiles in
// one gap.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/house/SlidingTile.h"
#include "tests/game/props_fixture.h"

using namespace props;

namespace {

constexpr float kPitch = 0.5f;

// A board of `cols` x `rows` cells lying flat under a camera `height` m above it, looking down;
// every cell but those in `gaps` holds a tile named "T<col><row>" (a kinematic body, so that its
// probes meet the other tiles) with its four probes, and a
// frame of blocks tagged "platta" runs round the board. Column grows with local x, row with local z.
json board(int cols, int rows, std::vector<std::pair<int, int>> gaps, float height = 5) {
    auto gap = [&](int c, int r) {
        for (auto [gc, gr] : gaps)
            if (gc == c && gr == r) return true;
        return false;
    };
    auto inBoard = [&](int c, int r) { return c >= 0 && r >= 0 && c < cols && r < rows; };
    json kids = json::array();
    for (int c = -1; c <= cols; ++c)
        for (int r = -1; r <= rows; ++r) {
            Vec3 at(c * kPitch, 0, r * kPitch);
            if (!inBoard(c, r)) {
                kids.push_back({{"name", "Frame"},
                                {"tag", "platta"},
                                {"position", {at.x, at.y, at.z}},
                                {"components", {comp("BoxCollider", {{"size", {0.48, 0.05, 0.48}}})}}});
                continue;
            }
            if (gap(c, r)) continue;
            // A side is free where a gap lies next to it; the frame shuts the edges.
            bool up = gap(c, r - 1), h = gap(c - 1, r), down = gap(c, r + 1), v = gap(c + 1, r);
            std::string name = "T" + std::to_string(c) + std::to_string(r);
            json probes = json::array();
            for (auto [probe, field, dx, dz] :
                 {std::tuple{"TriggerU", "plattaU", 0.0f, -kPitch}, std::tuple{"TriggerH", "plattaH", -kPitch, 0.0f},
                  std::tuple{"TriggerN", "plattaN", 0.0f, kPitch}, std::tuple{"TriggerV", "plattaV", kPitch, 0.0f}})
                probes.push_back({{"name", probe},
                                  {"position", {dx, 0, dz}},
                                  {"components",
                                   {comp("BoxCollider", {{"isTrigger", true}, {"size", {0.2, 0.2, 0.2}}}),
                                    comp(probe, {{field, "Board/" + name}})}}});
            kids.push_back(
                {{"name", name},
                 {"tag", "platta"},
                 {"position", {at.x, at.y, at.z}},
                 {"components",
                  {comp("BoxCollider", {{"size", {0.48, 0.05, 0.48}}}), comp("Rigidbody", {{"isKinematic", true}}),
                   comp("plattaflyttas", {{"Upp", up}, {"H", h}, {"Ner", down}, {"V", v}, {"flyttaPlatta", "slide"}})}},
                 {"children", probes}});
        }
    return json::array({{{"name", "Board"}, {"components", {comp("movePlatta")}}, {"children", kids}},
                        {{"name", "Camera"},
                         {"position", {0.5, height, 0.5}},
                         {"rotation", {90, 0, 0}},
                         {"components", {comp("Camera", {{"fieldOfView", 60}})}}}});
}

struct Board : Pieces {
    explicit Board(json objects) : Pieces(std::move(objects), {}, {"slide"}) { step(2); }
    Vec3 at(const std::string& tile) { return path("Board/" + tile)->transform().localPosition(); }
    game::SlidingTile* tile(const std::string& name) { return get<game::SlidingTile>("Board/" + name); }
    // Fingers down this frame on the tiles, up the next.
    void tap(std::vector<std::string> tiles) {
        engine::Camera* cam = engine::Camera::main(w());
        int finger = 0;
        std::vector<engine::Vec2> at;
        for (auto& t : tiles) {
            Vec3 s = cam->worldToScreenPoint(path("Board/" + t)->transform().position());
            at.push_back({s.x, s.y});
            w().input().touchDown(finger++, at.back());
        }
        step();
        for (int f = 0; f < finger; ++f) w().input().touchUp(f, at[f]);
    }
};

}  // namespace

TEST(SlidingTiles, ATapSlidesTheTileToItsFirstFreeSideWithItsSound) {
    // The tile between two gaps, left (H) and below (Ner): H comes first in the order.
    Board b(board(3, 3, {{0, 1}, {1, 2}}));
    b.tap({"T11"});
    EXPECT_EQ(b.at("T11"), Vec3(0, 0, kPitch)) << "x - 0.5";
    EXPECT_EQ(b.started("slide"), 1u);
    auto slides = b.sounds().of(engine::RecordingMixer::Kind::Start, "slide");
    EXPECT_EQ(slides[0].position, b.path("Board/T11")->transform().position());
    EXPECT_TRUE(b.logged("Moving platta"));
}

TEST(SlidingTiles, TheFlagsDecideTheWayOrNothingMoves) {
    struct Row {
        bool up, h, down, v;
        Vec3 step;  // expected move, zero for none
    } rows[] = {{true, true, true, true, {0, 0, -kPitch}},
                {false, true, true, false, {-kPitch, 0, 0}},
                {false, false, true, true, {0, 0, kPitch}},
                {false, false, false, true, {kPitch, 0, 0}},
                {false, false, false, false, {0, 0, 0}}};
    for (auto r : rows) {
        Pieces p(json::array(
                     {{{"name", "Tile"},
                       {"tag", "platta"},
                       {"position", {5, 0, 5}},
                       {"components",
                        {comp("plattaflyttas",
                              {{"Upp", r.up}, {"H", r.h}, {"Ner", r.down}, {"V", r.v}, {"flyttaPlatta", "slide"}})}}}}),
                 {}, {"slide"});
        p.get<game::SlidingTile>("Tile")->MovePlatta();
        EXPECT_EQ(p.find("Tile")->transform().localPosition(), Vec3(5, 0, 5) + r.step);
        EXPECT_EQ(p.started("slide"), r.step == Vec3(0) ? 0u : 1u) << "a tile that cannot move is silent";
    }
}

TEST(SlidingTiles, TheProbesSeeTheMoveAtTheNextPhysicsStep) {
    Board b(board(3, 3, {{2, 2}}));
    EXPECT_TRUE(b.tile("T21")->Ner);
    b.tap({"T21"});
    EXPECT_EQ(b.at("T21"), Vec3(2 * kPitch, 0, 2 * kPitch));
    b.step(2);
    // Moved down into the corner, it is shut all round but for where it came from.
    auto* t = b.tile("T21");
    EXPECT_TRUE(t->Upp);
    EXPECT_FALSE(t->H || t->Ner || t->V);
    EXPECT_TRUE(b.tile("T20")->Ner) << "the tile above the new gap may come down";
    EXPECT_TRUE(b.tile("T11")->V) << "and so may the one beside it";
    EXPECT_FALSE(b.tile("T12")->V) << "the tile beside the old gap is shut again";
}

TEST(SlidingTiles, OnlyTilesWithinReachAndTaggedPlattaMove) {
    Board far(board(3, 3, {{2, 2}}, 9));  // the camera 9 m above: out of the taps' 8 m
    far.tap({"T21"});
    EXPECT_EQ(far.at("T21"), Vec3(2 * kPitch, 0, kPitch));
    EXPECT_FALSE(far.logged("Moving platta"));

    Board b(board(3, 3, {{2, 2}}));
    b.path("Board/T21")->setTag("Untagged");
    b.tap({"T21"});
    EXPECT_EQ(b.at("T21"), Vec3(2 * kPitch, 0, kPitch));
}

TEST(SlidingTiles, TwoFingersOnTwoTilesMoveBothIntoTheirOwnGaps) {
    Board b(board(3, 3, {{0, 0}, {2, 2}}));
    b.tap({"T10", "T21"});
    EXPECT_EQ(b.at("T10"), Vec3(0, 0, 0));
    EXPECT_EQ(b.at("T21"), Vec3(2 * kPitch, 0, 2 * kPitch));
    EXPECT_EQ(b.w().log().recent().size() >= 2, true);
    int moves = 0;
    for (auto& line : b.w().log().recent()) moves += line == "Moving platta";
    EXPECT_EQ(moves, 2);
}

TEST(SlidingTiles, TwoTapsBeforeTheProbesSeeTheFirstNeverPutTwoTilesInOneGap) {
    // Both neighbours of the one gap tapped in the same frame: one of them slides.
    Board b(board(3, 3, {{2, 2}}));
    b.tap({"T21", "T12"});
    bool down = b.at("T21") == Vec3(2 * kPitch, 0, 2 * kPitch), across = b.at("T12") == Vec3(2 * kPitch, 0, 2 * kPitch);
    EXPECT_TRUE(down != across) << "exactly one tile in the gap";
    EXPECT_EQ(b.started("slide"), 1u);

    // The same tile tapped twice with no physics step between: it moves once.
    Board again(board(3, 3, {{2, 2}}));
    game::SlidingTile* t = again.tile("T21");
    t->MovePlatta();
    t->MovePlatta();
    EXPECT_EQ(again.at("T21"), Vec3(2 * kPitch, 0, 2 * kPitch));
    again.step(2);
    t->MovePlatta();  // the probes have seen it: it may go back up
    EXPECT_EQ(again.at("T21"), Vec3(2 * kPitch, 0, kPitch));
}
