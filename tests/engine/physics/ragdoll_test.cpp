// A body made of a template's parts: each part its own object with a collider, a rigid body and a
// joint to the part above it. Copied at a pose, it falls, holds together and comes to rest; pushed
// at a point, it is thrown as one; the same run gives the same bits. And the statue that breaks:
// kinematic parts made dynamic and taken off their parent where they stand.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ragdoll_fixture.h"

namespace {

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

struct House {
    TestWorld t;
    explicit House() {
        physics(*t.world).setLayersCollide(kRagdollLayer, kRagdollLayer, false);
        auto errors = t.load(kRagdoll);
        EXPECT_TRUE(errors.empty()) << errors.front();
        floor(*t.world);
        box(*t.world, "Wall", {0, 1.5f, 3}, {10, 3, 0.2f});
    }
};

TEST(Ragdoll, CopiedFromItsTemplateItFallsHoldsTogetherAndComesToRest) {
    struct Case {
        float yaw;
        Vec3 nudge;  // given to the hips, standing on its legs
    };
    for (const Case& c :
         {Case{90, {0, 0, 2}}, Case{0, {0, 0, 2}}, Case{200, {1.5f, 0, -1}}, Case{310, {-2, 0, 0.5f}}}) {
        House h;
        World& w = *h.t.world;
        Ragdoll r(w, {0, 0.95f, 0}, c.yaw);
        std::string what = "yaw " + std::to_string(c.yaw);
        ASSERT_EQ(r.parts.size(), 7u);
        ASSERT_EQ(r.joints.size(), 6u);
        for (auto* j : r.joints) {
            GameObject* o = &j->connectedBody.get()->gameObject();
            while (o->parent()) o = o->parent();
            EXPECT_EQ(o, r.root) << j->gameObject().name() << ": joined to the copy's own part";
        }
        r.parts[0]->getComponent<RigidBody>()->addForce(c.nudge, ForceMode::VelocityChange);
        float worst = 0;
        int restedAt = -1;
        for (int i = 0; i < 500 && restedAt < 0; ++i) {
            steps(h.t, 1);
            worst = std::max(worst, r.worstDrift());
            if (r.allResting()) restedAt = i;
        }
        EXPECT_TRUE(r.allHolding()) << what;
        EXPECT_EQ(physics(w).jointCount(), 6u) << what;
        EXPECT_LT(worst, 0.06f) << what << ": no joint comes apart";
        EXPECT_GE(restedAt, 0) << what << ": it comes to rest within 10 s";
        EXPECT_LT(r.highest(), 0.5f) << what << ": lying on the floor";
        for (auto* p : r.parts) EXPECT_GT(p->transform().position().y, 0.0f) << what << ": " << p->name();
        // Destroying the copy takes its joints out with its bodies.
        w.destroy(r.root);
        steps(h.t, 1);
        EXPECT_EQ(physics(w).jointCount(), 0u);
    }
}

// The shot: a force at one part, as much as (player - own position) x -500 over one step, throws
// the whole body away from the player, every part with it.
TEST(Ragdoll, AForceAtOnePartThrowsTheWholeBody) {
    House h;
    World& w = *h.t.world;
    Ragdoll r(w, {0, 0.95f, -1}, 0);
    GameObject* spine = r.root->transform().find("Spine") ? &r.root->transform().find("Spine")->gameObject() : nullptr;
    ASSERT_NE(spine, nullptr);
    Vec3 player(0, 1.6f, -10);
    Vec3 before = r.root->transform().position();
    Vec3 force = (player - spine->transform().position()) * -500.0f;
    spine->getComponent<RigidBody>()->addForceAtPosition(force, spine->transform().position() + Vec3(0, 0.2f, 0));
    float worst = 0;
    for (int i = 0; i < 50; ++i) {
        steps(h.t, 1);
        worst = std::max(worst, r.worstDrift());
    }
    for (auto* p : r.parts) EXPECT_GT(p->transform().position().z, before.z + 0.5f) << p->name();
    // Struck at 8 m/s, the spine stretches its joints for a moment and gathers the rest back.
    EXPECT_LT(worst, 0.15f);
    EXPECT_LT(r.worstDrift(), 0.04f);
    EXPECT_TRUE(r.allHolding());
}

// A body above another is written back after it: a part whose collider came back into the world
// after those of the parts under it still leaves them where their own bodies are.
TEST(Ragdoll, PartsUnderAPartThatCameBackStayWhereTheirBodiesAre) {
    House h;
    World& w = *h.t.world;
    Ragdoll r(w, {0, 0.95f, 0}, 0);
    auto* hips = r.root->getComponent<BoxCollider>();
    hips->setEnabled(false);
    hips->setEnabled(true);
    r.parts[0]->getComponent<RigidBody>()->addForce({0, 0, 2}, ForceMode::VelocityChange);
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
        steps(h.t, 1);
        worst = std::max(worst, r.worstDrift());
    }
    EXPECT_LT(worst, 0.05f);
}

// Everything of two ragdolls falling against each other, as raw bits.
std::vector<float> ragdollRun() {
    House h;
    World& w = *h.t.world;
    Ragdoll a(w, {0, 0.95f, 0}, 30);
    Ragdoll b(w, {0.3f, 1.6f, 0.4f}, 200);
    a.parts[2]->getComponent<RigidBody>()->addForceAtPosition({300, 0, 200},
                                                              a.parts[2]->transform().position() + Vec3(0, 0.1f, 0));
    std::vector<float> out;
    for (int i = 0; i < 250; ++i) {
        steps(h.t, 1);
        for (auto* r : {&a, &b})
            for (GameObject* o : r->parts) {
                Vec3 p = o->transform().position();
                Quat q = o->transform().rotation();
                out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
            }
    }
    return out;
}

TEST(Determinism, RagdollsFallTheSameBitForBit) {
    auto a = ragdollRun();
    auto b = ragdollRun();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

// The statue: four parts with kinematic bodies under one object, held up in the air. Broken, each
// is made dynamic and taken off the parent where it stands, and falls from there.
TEST(BreakingApart, KinematicPartsMadeDynamicAndDetachedFallFromWhereTheyStood) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* statue = w.createObject("Statue");
    statue->transform().setPosition({1, 1, 2});
    statue->transform().setEulerAngles({0, 35, 0});
    struct Part {
        const char* name;
        Vec3 local;
        Vec3 size;
    };
    std::vector<GameObject*> parts;
    for (const Part& p :
         {Part{"top", {0, 0.4f, 0}, {0.4f, 0.8f, 0.3f}}, Part{"head", {0, 1.0f, 0}, {0.25f, 0.25f, 0.25f}},
          Part{"leftArm", {-0.35f, 0.5f, 0}, {0.12f, 0.6f, 0.12f}},
          Part{"RightArm", {0.35f, 0.5f, 0}, {0.12f, 0.6f, 0.12f}}}) {
        GameObject* o = w.createObject(p.name, statue);
        o->transform().setLocalPosition(p.local);
        if (std::string(p.name) == "top") {
            // The trunk is a mesh: an upright prism, three faces round and the two ends.
            auto* m = o->addComponent<MeshCollider>();
            Vec3 h = p.size * 0.5f;
            Vec3 a(-h.x, -h.y, -h.z), b(h.x, -h.y, -h.z), c(0, -h.y, h.z);
            Vec3 up(0, 2 * h.y, 0);
            m->vertices = {a, c, b,      a + up, b + up, c + up, a, b, b + up, a, b + up, a + up,
                           b, c, c + up, b,      c + up, b + up, c, a, a + up, c, a + up, c + up};
        } else {
            o->addComponent<BoxCollider>()->size = p.size;
        }
        o->addComponent<RigidBody>()->setKinematic(true);
        parts.push_back(o);
    }
    seconds(t, 1.0f);
    std::vector<Vec3> stood;
    for (auto* p : parts) stood.push_back(p->transform().position());
    EXPECT_NEAR(stood[1].y, 2.0f, 1e-4f) << "kinematic, the parts stay put";

    parts[0]->getComponent<MeshCollider>()->setConvex(true);
    for (auto* p : parts) {
        p->getComponent<RigidBody>()->setKinematic(false);
        p->transform().detach();
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->parent(), nullptr);
        EXPECT_LT(glm::length(parts[i]->transform().position() - stood[i]), 1e-4f) << "detached where it stood";
    }
    steps(t, 1);
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_LT(glm::length(parts[i]->transform().position() - stood[i]), 0.02f) << "it falls from there";
    seconds(t, 3.0f);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LT(parts[i]->transform().position().y, stood[i].y - 0.3f) << parts[i]->name() << " fell";
        EXPECT_GT(parts[i]->transform().position().y, 0.0f) << parts[i]->name() << " lies on the floor";
    }
    statue->transform().setPosition({5, 5, 5});
    steps(t, 1);
    EXPECT_LT(parts[1]->transform().position().y, 1.0f) << "no longer moved by the statue's object";
}

// A static mesh switched to its hull at run time: a ball dropped into a trough rests at its bottom;
// once the trough is convex, the next ball rests on the hull's top.
TEST(BreakingApart, AStaticMeshSwitchedToConvexCollidesAsItsHull) {
    TestWorld t;
    World& w = *t.world;
    GameObject* trough = w.createObject("Trough");
    auto* mesh = trough->addComponent<MeshCollider>();
    // Two slopes meeting at y = 0 along z, rising to y = 1 at x = +-1, facing up and in.
    Vec3 l0(-1, 1, -2), l1(-1, 1, 2), b0(0, 0, -2), b1(0, 0, 2), r0(1, 1, -2), r1(1, 1, 2);
    mesh->vertices = {l0, l1, b1, l0, b1, b0, b0, b1, r1, b0, r1, r0};
    auto drop = [&](const std::string& name) {
        GameObject* ball = w.createObject(name);
        ball->transform().setPosition({0.1f, 2, 0});
        ball->addComponent<SphereCollider>()->radius = 0.1f;
        ball->addComponent<RigidBody>();
        seconds(t, 3.0f);
        float y = ball->transform().position().y;
        w.destroy(ball);
        return y;
    };
    EXPECT_LT(drop("First"), 0.3f) << "in the trough";
    mesh->setConvex(true);
    EXPECT_GT(drop("Second"), 0.95f) << "on the hull's top";
}

}  // namespace
