// Her knock-outs in the house as it ships: the body that takes her place falls and lies on the
// floor in one piece (the ragdoll, the one a shot throws, the statue that breaks), the notice of
// the difficulty shows, and after the countdown she is back at one of her start positions.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/hexla/HexlaReturn.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

struct Body {
    std::vector<GameObject*> parts;  // the objects with a rigid body
    float lowest = 1e9f, highest = -1e9f;
    bool holding = true;
    Vec3 centre{0};
};

Body bodyOf(GameObject* root) {
    Body b;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->getComponent<engine::RigidBody>()) {
            b.parts.push_back(o);
            float y = o->transform().position().y;
            b.lowest = std::min(b.lowest, y);
            b.highest = std::max(b.highest, y);
            b.centre += o->transform().position();
        }
        if (auto* j = o->getComponent<engine::Joint>(); j && !j->isHolding()) b.holding = false;
        for (GameObject* c : o->children()) stack.push_back(c);
    }
    if (!b.parts.empty()) b.centre /= static_cast<float>(b.parts.size());
    return b;
}

}  // namespace

// Struck in the hall with the player 3.5 m to her -z; the body, 4 s after it appeared.
void fallsInOnePiece(HexlaHouse& h, const std::string& weapon, const char* body, const char* notice) {
    h.wake();
    Vec3 at(8.0f, 0, 4.0f);
    h.agent->warp(at);
    h.player()->transform().setPosition(at + Vec3(0, 0, -3.5f));
    h.run(0.5f);
    weapon == "arrow" ? h.ai->struckByArrow() : h.ai->struckByShot();
    ASSERT_GT(h.runUntil([&] { return h.w().find(body) != nullptr; }, 4), 0);
    GameObject* root = h.w().find(body);
    Vec3 fell = h.hexla->transform().position();
    h.run(4);
    Body b = bodyOf(root);
    EXPECT_EQ(b.parts.size(), 4u);
    EXPECT_TRUE(b.holding);
    EXPECT_LT(b.highest, fell.y + 0.6f) << "it lies on the floor";
    EXPECT_GT(b.lowest, fell.y - 0.1f) << "and not under it";
    float moved = glm::length(Vec3(b.centre.x - fell.x, 0, b.centre.z - fell.z));
    if (weapon == "shot") {
        EXPECT_GT(b.centre.z, fell.z + 0.3f) << "thrown away from the player";
    }
    EXPECT_LT(moved, weapon == "shot" ? 4.0f : 2.0f);
    EXPECT_FALSE(h.w().findPath("HexlaParent/animationHolder/Body")->activeSelf());
    EXPECT_TRUE(h.w().findPath(notice)->getComponent<engine::Image>()->enabled());
}

TEST_F(HexlaHouse, HerRagdollFallsAndLiesInOnePieceOnTheFloorWhereSheFell) {
    fallsInOnePiece(*this, "arrow", "HexlaRagdoll(Clone)", "HUD/HexlaGone/hexlaGoneNormalText1");
}

TEST_F(HexlaHouse, TheRagdollOfAShotIsThrownAwayFromThePlayerAndLiesInOnePiece) {
    fallsInOnePiece(*this, "shot", "HexlaForceRagdoll(Clone)", "HUD/HexlaGone/hexlaGoneNormalShotText");
}

TEST_F(HexlaHouse, TheStatueStandsThenBreaksAndSheReturnsAtAStartPosition) {
    w().settings().setInt("DiffData", 2);  // Hard: back as soon as the pieces are gone
    wake();
    agent->warp(Vec3(8.0f, 0, 4.0f));
    run(0.5f);
    ai->frozenByTrap();
    ASSERT_GT(runUntil([&] { return w().find("HexlaFreezedoll(Clone)") != nullptr; }, 4), 0);
    GameObject* statue = w().find("HexlaFreezedoll(Clone)");
    float headUp = statue->transform().find("Head")->position().y;
    // Its pieces, taken before they come loose (other objects of the house share their names).
    std::vector<std::pair<const char*, GameObject*>> pieces;
    for (const char* piece : {"Top", "Head", "ArmL", "ArmR"}) {
        engine::Transform* t = statue->transform().find(piece);
        ASSERT_NE(t, nullptr) << piece;
        pieces.emplace_back(piece, &t->gameObject());
    }
    run(2.5f);
    EXPECT_NEAR(statue->transform().find("Head")->position().y, headUp, 0.01f) << "it stands while it waits";
    run(3.0f);
    // Broken: its pieces lie about the floor, loose.
    for (auto [piece, p] : pieces) {
        EXPECT_EQ(p->transform().parent(), nullptr) << piece;
        EXPECT_LT(p->transform().position().y, 1.2f) << piece;
    }
    double back = runUntil([&] { return !ai->knockOutBegun(); }, 8);
    ASSERT_GT(back, 0);
    Vec3 here = hexla->transform().position();
    bool atStart = false;
    for (int n = 1; n <= 4; ++n)
        atStart |=
            glm::length(here -
                        w().findPath("HexlaStartPositions/HexlaStartPos" + std::to_string(n))->transform().position()) <
            0.5f;
    EXPECT_TRUE(atStart);
    EXPECT_EQ(hexla->tag(), "hexla");
    EXPECT_TRUE(w().findPath("HexlaParent/animationHolder/Body")->activeSelf());
}
