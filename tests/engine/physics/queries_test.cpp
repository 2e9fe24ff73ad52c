/*
 * Builds small scenes in fresh TestWorlds and checks what the physics system reports about them:
 * rays, line casts and overlaps first, then forces, hinges, repeatability and loading from scene
 * text. Geometry is laid out so that the expected distances and normals can be worked out by hand.
 * The fixture's steps() advances time in fixed steps of 0.02 s, and that length enters the
 * expected speeds. Some queries run with no step at all after a scene is built or changed, so they
 * also demand that the physics world catches up by itself. One set of primitive shapes serves both
 * the table of exact ray hits and the comparison of the two ray methods.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

// The player stands at the origin and the wall's near face is at z = 3 - 0.5 = 2.5, which is the
// distance expected from z = 0. A ray that reported the capsule it starts in would give the player
// instead.
TEST(Rays, FromInsideThePlayersCapsuleReportTheWallBeyond) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    box(w, "Wall", {0, 1.5f, 3}, {4, 3, 1});
    GameObject* p = player(w);
    steps(t, 2);
    auto& ph = physics(w);
    RaycastHit hit;
    // The capsule is 2 m tall with radius 0.5, so half a metre above its centre is the middle of
    // its top cap, well inside it. The point is about 1.58 m up, within the wall's 0 to 3 m.
    Vec3 head = p->transform().position() + Vec3(0, 0.5f, 0);
    ASSERT_TRUE(ph.raycast(head, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name(), "Wall");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The ground ray from the feet (inside the capsule) finds the floor.
    ASSERT_TRUE(ph.raycast(p->transform().position() - Vec3(0, 0.9f, 0), {0, -1, 0}, hit, 5));
    EXPECT_EQ(hit.object->name(), "Floor");
    // From outside, rays hit the capsule.
    ASSERT_TRUE(ph.raycast({0, 1, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object, p);
    EXPECT_EQ(hit.collider, p->getComponent<Collider>());
    // The capsule's side is at z = -0.5, and 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 5e-3f);
}

struct RayCase {
    // Also the suffix of the generated test's name, so it has to be unique in the table and hold
    // only characters that gtest accepts there.
    const char* name;
    // Bit n lets layer n through: 1u << 8 keeps only layer 8, and its complement keeps all but
    // that one.
    uint32_t mask;
    bool triggers;
    // Counts to the surface, not to the object's centre. The wall's face is at 5 - 0.5 = 4.5, so 4
    // falls short and 4.52 just reaches it.
    float maxDistance;
    const char* expected;  // nullptr: no hit
};

class RayMask : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayMask, NearestHit) {
    // Along +z from the origin: a zone (trigger, layer 0) at 3, a wall on layer 8 at 5, a solid
    // on layer 0 at 7.
    TestWorld t;
    World& w = *t.world;
    box(w, "Zone", {0, 0, 3}, {2, 2, 1}, Vec3(0), true);
    box(w, "Wall8", {0, 0, 5}, {2, 2, 1})->setLayer(8);
    box(w, "Solid", {0, 0, 7}, {2, 2, 1});
    const RayCase& c = GetParam();
    RaycastHit hit;
    // No step has run since the boxes were made, so the query has to find colliders that are brand
    // new.
    bool any = physics(w).raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
    // A miss ends the test here, because hit.object is only worth reading after a hit.
    if (!c.expected) {
        EXPECT_FALSE(any);
        return;
    }
    ASSERT_TRUE(any);
    EXPECT_EQ(hit.object->name(), c.expected);
}

// The near faces lie at 2.5, 4.5 and 6.5, so each filter that drops one object uncovers the next.
// In OnlyLayer8WithTriggers the zone is passed by even though triggers count, since it is on layer
// 0: a collider must pass both filters.
INSTANTIATE_TEST_SUITE_P(Table, RayMask,
                         ::testing::Values(RayCase{"Default", kAllLayers, false, 100, "Wall8"},
                                           RayCase{"MaskWithoutLayer8", ~(1u << 8), false, 100, "Solid"},
                                           RayCase{"WithTriggers", kAllLayers, true, 100, "Zone"},
                                           RayCase{"OnlyLayer8WithTriggers", 1u << 8, true, 100, "Wall8"},
                                           RayCase{"TooShort", kAllLayers, false, 4, nullptr},
                                           RayCase{"JustReachesTheWall", kAllLayers, false, 4.52f, "Wall8"},
                                           RayCase{"NoLayers", 0, true, 100, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact hits on each primitive: head-on, turned, grazing an edge, parallel to a face, from inside
// or on a surface, and on a capsule's caps. Expected values are worked out by hand.
struct ShapeRay {
    const char* name;
    // The direction need not have unit length; distances are still in metres. BoxSlanted goes
    // along (1, -1, 0) from (-1.5, 2) to the top face at (-0.5, 1), and its distance is the square
    // root of 2, not 1.
    Vec3 origin, direction;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    // Distance and normal are placeholders in rows that expect no hit, as the test returns before
    // comparing them.
    float distance;
    Vec3 normal;
};

class ShapeRays : public ::testing::TestWithParam<ShapeRay> {};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ShapeRay.
// Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const ShapeRay& r, std::ostream* os) { *os << r.name; }

// A box, one turned, a sphere, an upright and a lying capsule, each alone along its ray.
void primitives(World& w) {
    box(w, "Box", {0, 0, 0}, {2, 2, 2});
    // Stands behind the first box with its near face at z = -4.5, so that a ray starting inside
    // that box has something else to find.
    box(w, "Back", {0, 0, -5}, {2, 2, 1});
    // Seen along +z through its centre, the turned face is 1 / cos 30° = 1.155 m before the centre
    // instead of 1, so from z = 5 the hit comes after 3.845 m.
    box(w, "Turned", {0, 0, 10}, {2, 2, 2}, {0, 30, 0});
    GameObject* ball = w.createObject("Ball");
    ball->transform().setPosition({10, 0, 0});
    ball->addComponent<SphereCollider>()->radius = 1;
    GameObject* pill = w.createObject("Pill");  // upright: caps 0.5 above and below a 1 m segment
    pill->transform().setPosition({20, 0, 0});
    auto* c = pill->addComponent<CapsuleCollider>();
    c->radius = 0.5f;
    // The height includes both caps: 2 - 2 × 0.5 leaves the 1 m segment, and the top is at y = 1.
    c->height = 2;
    GameObject* lying = w.createObject("Lying");  // along x: ends at 28.5 and 31.5
    lying->transform().setPosition({30, 0, 0});
    c = lying->addComponent<CapsuleCollider>();
    c->radius = 0.5f;
    c->height = 3;
    // Direction 0 is the x axis. The cap centres are then at x = 29 and 31, so a ray coming down
    // at 31.3 meets the round end 0.4 m up: the square root of 0.25 - 0.09.
    c->direction = 0;
}

TEST_P(ShapeRays, HitTheExactSurface) {
    TestWorld t;
    World& w = *t.world;
    primitives(w);
    steps(t, 1);
    const ShapeRay& r = GetParam();
    RaycastHit hit;  // with the world's own ray test: the exact one is the default
    bool any = physics(w).raycast(r.origin, r.direction, hit, r.maxDistance);
    if (!r.expected) {
        // The streamed text is evaluated only when the expectation fails, that is after an
        // unexpected hit, so hit.object is not read after a miss.
        EXPECT_FALSE(any) << hit.object->name() << " at " << hit.distance;
        return;
    }
    ASSERT_TRUE(any);
    EXPECT_EQ(hit.object->name(), r.expected);
    EXPECT_NEAR(hit.distance, r.distance, 5e-3f);
    Vec3 dir = glm::normalize(r.direction);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hit.normal[i], r.normal[i], 5e-3f) << "normal " << i;
        // Ties the two results together: the reported point has to lie on the ray at the reported
        // distance, to a tighter tolerance than the distance itself.
        EXPECT_NEAR(hit.point[i], r.origin[i] + dir[i] * hit.distance, 1e-4f) << "point " << i;
    }
}

// Many rows come in pairs a centimetre or less to either side of a boundary. From z = 2.99 the
// diagonal ray is at z = -1.01 when it reaches x = -1 and passes the corner; from 3.01 it is at
// -0.99 and hits. For SphereOffCentre, 0.6 m off the axis of a 1 m ball puts the surface 0.8 m
// before the centre, so the distance is 5 - 0.8 = 4.2 and the normal (0.6, 0, -0.8).
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeRays,
    ::testing::Values(
        ShapeRay{"BoxHeadOn", {-5, 0, 0}, {1, 0, 0}, 8, "Box", 4, {-1, 0, 0}},
        ShapeRay{"BoxFromAbove", {0.5f, 5, 0.5f}, {0, -1, 0}, 8, "Box", 4, {0, 1, 0}},
        ShapeRay{"BoxSlanted", {-1.5f, 2, 0}, {1, -1, 0}, 8, "Box", std::sqrt(2.0f), {0, 1, 0}},
        ShapeRay{"JustInsideTheTopEdge", {-5, 0.999f, 0}, {1, 0, 0}, 8, "Box", 4, {-1, 0, 0}},
        ShapeRay{"JustAboveTheTopFace", {-5, 1.001f, 0}, {1, 0, 0}, 8, nullptr, 0, {0, 0, 0}},
        ShapeRay{"ParallelAboveTheTopFace", {0, 1.01f, -0.9f}, {0, 0, 1}, 3, nullptr, 0, {0, 0, 0}},
        ShapeRay{"PastTheCorner", {-5, 0, 2.99f}, {1, 0, -1}, 8, nullptr, 0, {0, 0, 0}},
        ShapeRay{"ClippingTheCorner", {-5, 0, 3.01f}, {1, 0, -1}, 8, "Box", 4 * std::sqrt(2.0f), {-1, 0, 0}},
        ShapeRay{"FromInsideTheBox", {0, 0, 0}, {0, 0, -1}, 8, "Back", 4.5f, {0, 0, 1}},
        ShapeRay{"OnTheSurface", {-1, 0, 0}, {1, 0, 0}, 8, "Box", 0, {-1, 0, 0}},
        ShapeRay{"TooShortForTheBox", {-5, 0, 0}, {1, 0, 0}, 3.99f, nullptr, 0, {0, 0, 0}},
        ShapeRay{"TurnedBox",
                 {0, 0, 5},
                 {0, 0, 1},
                 8,
                 "Turned",
                 5 - 1 / std::cos(glm::radians(30.0f)),
                 {-0.5f, 0, -std::cos(glm::radians(30.0f))}},
        ShapeRay{"SphereHeadOn", {10, 0, -5}, {0, 0, 1}, 8, "Ball", 4, {0, 0, -1}},
        ShapeRay{"SphereOffCentre", {10.6f, 0, -5}, {0, 0, 1}, 8, "Ball", 4.2f, {0.6f, 0, -0.8f}},
        ShapeRay{"SphereGrazed", {11.01f, 0, -5}, {0, 0, 1}, 8, nullptr, 0, {0, 0, 0}},
        ShapeRay{"CapsuleSide", {20, 0, -5}, {0, 0, 1}, 8, "Pill", 4.5f, {0, 0, -1}},
        ShapeRay{"CapsuleTopCap", {20, 5, 0}, {0, -1, 0}, 8, "Pill", 4, {0, 1, 0}},
        ShapeRay{"CapsuleCapFromTheSide", {15, 0.8f, 0}, {1, 0, 0}, 8, "Pill", 4.6f, {-0.8f, 0.6f, 0}},
        ShapeRay{"CapsuleAboveItsCap", {15, 1.01f, 0}, {1, 0, 0}, 8, nullptr, 0, {0, 0, 0}},
        ShapeRay{"LyingCapsuleEnd", {25, 0, 0}, {1, 0, 0}, 8, "Lying", 3.5f, {-1, 0, 0}},
        ShapeRay{"LyingCapsuleFromAbove", {30.9f, 5, 0}, {0, -1, 0}, 8, "Lying", 4.5f, {0, 1, 0}},
        ShapeRay{"LyingCapsuleEndCapFromAbove", {31.3f, 5, 0}, {0, -1, 0}, 8, "Lying", 4.6f, {0.6f, 0.8f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact test finds what Bullet's general one found, more precisely: that one's convex cast
// stops up to a few centimetres short on oblique rays, turns normals near a box's edges and takes
// rays passing within millimetres of a shape for hits (the table above has such cases).
TEST(Rays, ExactTestAgreesWithTheGeneralOne) {
    TestWorld t;
    World& w = *t.world;
    primitives(w);
    steps(t, 1);
    auto& ph = physics(w);
    // Whether a hit on a box lies within 5 cm of one of its edges.
    auto nearEdge = [](const RaycastHit& h) {
        auto* b = h.object->getComponent<BoxCollider>();
        if (!b) return false;
        // Turns the hit into the box's own axes, so that the turned box can be judged by its size
        // like the others. Scale is left out, which holds because primitives() sets none.
        Vec3 local = glm::inverse(h.object->transform().rotation()) * (h.point - h.object->transform().position());
        int atFace = 0;
        for (int i = 0; i < 3; ++i) atFace += std::abs(local[i]) > b->size[i] * 0.5f - 0.05f ? 1 : 0;
        // A hit on a face is already at the limit of one axis, so only a second one means an edge.
        // On the 2 m box the limit is 0.95: (1, 0.3, 0) counts one, (1, 0.97, 0) counts two.
        return atFace > 1;
    };
    int hits = 0, disagree = 0;
    for (Vec3 centre : {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 0), Vec3(20, 0, 0), Vec3(30, 0, 0)})
        for (int i = 0; i < 200; ++i) {
            float f = static_cast<float>(i);
            // Multiples of the index stand in for random numbers: the rays are well spread, yet
            // the same on every run, so the limits on hits and disagreements below stay
            // meaningful.
            float yaw = f * 0.37f, pitch = std::sin(f * 1.3f) * 1.2f;
            Vec3 from =
                centre + 4.0f * Vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
            // Aims up to 0.6 m off centre on each axis, so that some rays strike obliquely or miss
            // the thinner shapes.
            Vec3 aim = centre + Vec3(std::sin(f * 2.1f), std::cos(f * 1.7f), std::sin(f * 0.9f)) * 0.6f;
            RaycastHit exact, general;
            // Both methods are asked about the same ray in the same unmoved world, so a difference
            // can come only from the method. The switch belongs to this test's own world and needs
            // no resetting at the end.
            ph.setExactRays(true);
            bool a = ph.raycast(from, aim - from, exact, 6);
            ph.setExactRays(false);
            bool b = ph.raycast(from, aim - from, general, 6);
            // A ray that only one method counts as a hit is tallied, not failed at once, since
            // there is no second result to compare. The total is limited after the loop.
            if (a != b) {
                ++disagree;
                continue;
            }
            if (!a) continue;
            ++hits;
            EXPECT_EQ(exact.object, general.object) << i;
            EXPECT_NEAR(exact.distance, general.distance, 5e-2f) << i;
            EXPECT_GE(exact.distance, general.distance - 1e-3f) << i << ": the general cast stops short, never beyond";
            // Normals are compared only away from box edges, where the general cast may turn them.
            // Spheres and capsules are always compared.
            if (!nearEdge(exact)) {
                EXPECT_GT(glm::dot(exact.normal, general.normal), 0.98f) << i;
            }
        }
    // Keeps the test from passing on an empty comparison: of the 5 × 200 = 1000 rays, more than
    // 600 must be hits by both methods.
    EXPECT_GT(hits, 600);
    EXPECT_LE(disagree, 5) << "rays that only graze a shape";
}

TEST(Rays, AllHitsSortedLinecastAndOverlap) {
    TestWorld t;
    World& w = *t.world;
    box(w, "Zone", {0, 0, 3}, {2, 2, 1}, Vec3(0), true);
    box(w, "Wall8", {0, 0, 5}, {2, 2, 1})->setLayer(8);
    GameObject* mesh = w.createObject("Mesh");
    mesh->transform().setPosition({0, 0, 7});
    // A quad facing -z (towards the ray), and a far one facing away (not hit by rays).
    mesh->addComponent<MeshCollider>()->vertices = {{-1, -1, 0}, {1, 1, 0},   {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0},
                                                    {1, 1, 0},   {-1, -1, 2}, {1, -1, 2}, {1, 1, 2}};
    auto& ph = physics(w);
    auto all = ph.raycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true);
    // The ray runs exactly along the diagonal that the two near triangles share, and the mesh must
    // still be listed once. Vertices come three to a triangle and their winding decides which way
    // it faces; the last three are wound the other way round.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->name(), "Zone");
    EXPECT_EQ(all[1].object->name(), "Wall8");
    EXPECT_EQ(all[2].object->name(), "Mesh");
    EXPECT_NEAR(all[2].distance, 7.0f, 1e-3f);
    EXPECT_EQ(ph.raycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u) << "no triggers by default";

    RaycastHit hit;
    // The segment ends at z = 4, past the zone's face at 2.5 but short of the wall's at 4.5, so
    // the trigger is the only thing it can meet.
    EXPECT_FALSE(ph.linecast({0, 0, 0}, {0, 0, 4}, hit));
    EXPECT_TRUE(ph.linecast({0, 0, 0}, {0, 0, 4}, hit, kAllLayers, true));
    EXPECT_FALSE(ph.raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";

    // The sphere spans z = 2.8 to 5.2, reaching into the zone (up to 3.5) and the wall (from 4.5).
    // Both are 0.5 m from its centre, so the order checked below is not one of distance; it
    // matches the order of creation.
    auto near = ph.overlapSphere({0, 0, 4}, 1.2f, kAllLayers, true);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->gameObject().name(), "Zone");
    EXPECT_EQ(near[1]->gameObject().name(), "Wall8");
    // Without triggers only the wall is left; without layer 8, in the next check, only the zone.
    EXPECT_EQ(ph.overlapSphere({0, 0, 4}, 1.2f).size(), 1u);
    EXPECT_EQ(ph.overlapSphere({0, 0, 4}, 1.2f, ~(1u << 8), true).size(), 1u);
}

TEST(Rays, SeeACollidersNewPlaceAtOnceAndDisabledOnesNot) {
    TestWorld t;
    World& w = *t.world;
    GameObject* door = box(w, "Door", {0, 0, 3}, {2, 2, 0.2f});
    steps(t, 1);
    auto& ph = physics(w);
    RaycastHit hit;
    ASSERT_TRUE(ph.raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No step follows the move, so the ray itself must see the new transform. The door is 0.2 m
    // thick, which puts its face at 6 - 0.1 = 5.9.
    door->transform().setPosition({0, 0, 6});
    ASSERT_TRUE(ph.raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.9f, 1e-3f);
    door->getComponent<Collider>()->setEnabled(false);
    EXPECT_FALSE(ph.raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The collider is switched back on first, so that the next miss can come only from the
    // inactive object.
    door->getComponent<Collider>()->setEnabled(true);
    door->setActive(false);
    EXPECT_FALSE(ph.raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST(Bodies, ForcesImpulsesAndVelocity) {
    struct Case {
        ForceMode mode;
        Vec3 amount;
        float expectedVx;  // after one step, mass 2, no gravity
    };
    // The amounts are chosen so that all four modes end at 1 m/s: 100 / 2 kg × 0.02 s, 50 × 0.02
    // s, 2 / 2 kg, and 1 directly. A mode that wrongly used or ignored mass or step length would
    // stand out.
    for (const Case& c :
         {Case{ForceMode::Force, {100, 0, 0}, 1.0f}, Case{ForceMode::Acceleration, {50, 0, 0}, 1.0f},
          Case{ForceMode::Impulse, {2, 0, 0}, 1.0f}, Case{ForceMode::VelocityChange, {1, 0, 0}, 1.0f}}) {
        TestWorld t;
        World& w = *t.world;
        GameObject* o = w.createObject("Body");
        o->addComponent<SphereCollider>();
        auto* rb = o->addComponent<RigidBody>();
        rb->mass = 2;
        rb->useGravity = false;
        rb->addForce(c.amount, c.mode);
        steps(t, 1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
        // With no gravity the speed must stay put. A force that was not cleared would bring the
        // first two modes to 2 m/s here.
        steps(t, 1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVx, 1e-4f) << "a force lasts one step";
    }
    TestWorld t;
    World& w = *t.world;
    GameObject* o = w.createObject("Body");
    o->addComponent<BoxCollider>();
    auto* rb = o->addComponent<RigidBody>();
    rb->useGravity = false;
    // The push along +z acts 1 m out on +x, and (1, 0, 0) × (0, 0, 1) = (0, -1, 0), hence the
    // negative turn about y expected below.
    rb->addForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    steps(t, 1);
    EXPECT_GT(rb->velocity().z, 0.9f);
    EXPECT_LT(rb->angularVelocity().y, -0.1f) << "pushed off centre, it turns";
    rb->setVelocity({0, 3, 0});
    // Read back with no step between: a velocity that was set shows at once.
    EXPECT_EQ(rb->velocity(), Vec3(0, 3, 0));
    rb->useGravity = true;
    rb->drag = 1000;
    steps(t, 10);
    EXPECT_LT(std::abs(rb->velocity().y), 0.25f) << "drag: without it the body would fall at 1 m/s by now";
}

TEST(Joints, HingeHoldsAPlankAndItsDestructionDropsIt) {
    TestWorld t;
    World& w = *t.world;
    GameObject* plank = box(w, "Planka", {0, 5, 0}, {2, 0.1f, 0.4f});
    plank->addComponent<RigidBody>();
    auto* hinge = plank->addComponent<HingeJoint>();
    // The anchor is in the plank's own space: its left end, which lies at (-1, 5, 0) in the world.
    hinge->anchor = {-1, 0, 0};
    hinge->axis = {0, 0, 1};
    seconds(t, 2.0f);
    ASSERT_TRUE(hinge->isHolding());
    Vec3 pivot(-1, 5, 0);
    EXPECT_NEAR(glm::length(plank->transform().position() - pivot), 1.0f, 0.05f) << "swings about the pivot";
    // The centre hangs 1 m from a pivot at y = 5, so it cannot get below 4 while held; 3.9 leaves
    // some slack for the solver.
    EXPECT_GT(plank->transform().position().y, 3.9f);
    // Destroys the joint component alone. The plank lives on and is watched as it falls.
    w.destroy(hinge);
    steps(t, 1);
    EXPECT_EQ(physics(w).jointCount(), 0u);
    seconds(t, 1.0f);
    EXPECT_LT(plank->transform().position().y, 0.0f) << "free: it falls";
}

TEST(Joints, HingeBetweenTwoBodies) {
    TestWorld t;
    World& w = *t.world;
    GameObject* post = box(w, "Post", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    auto* postBody = post->addComponent<RigidBody>();
    postBody->setKinematic(true);
    GameObject* door = box(w, "DoorLeaf", {0.6f, 5, 0}, {1, 2, 0.1f});
    door->addComponent<RigidBody>();
    auto* hinge = door->addComponent<HingeJoint>();
    hinge->connectedBody = postBody;
    // Puts the pivot at x = 0.6 - 0.6 = 0, the post's centre. With a vertical axis gravity cannot
    // turn the door, so its height must not change while the hinge holds.
    hinge->anchor = {-0.6f, 0, 0};
    hinge->axis = {0, 1, 0};
    seconds(t, 1.0f);
    EXPECT_TRUE(hinge->isHolding());
    EXPECT_NEAR(door->transform().position().y, 5.0f, 0.05f);
    hinge->setEnabled(false);
    // One second of free fall is about 4.9 m, which takes the door from 5 to well below 2.
    seconds(t, 1.0f);
    EXPECT_LT(door->transform().position().y, 2.0f);
}

// Everything that moves, as raw bits.
std::vector<float> runScene() {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    box(w, "Wall", {0, 1.5f, 5}, {10, 3, 1});
    box(w, "Ramp", {-4, 0, 2}, {2, 0.2f, 6}, {-20, 0, 0});
    std::vector<GameObject*> movers;
    for (int i = 0; i < 8; ++i) {
        // Start poses, tilts and masses all differ, so the crates tumble and strike each other in
        // ways where a small change in solving order would show.
        GameObject* o = box(w, "Crate" + std::to_string(i),
                            {float(i % 3) - 1.0f, 2.0f + float(i) * 0.6f, 2.0f + float(i % 2) * 0.3f},
                            {0.5f, 0.5f, 0.5f}, {float(i) * 10, float(i) * 7, 0});
        o->addComponent<RigidBody>()->mass = 1.0f + float(i);
        movers.push_back(o);
    }
    GameObject* zone = box(w, "Zone", {1, 1, 2}, {2, 2, 2}, Vec3(0), true);
    auto* rec = zone->addComponent<Recorder>();
    GameObject* p = player(w, {0, 0, -2});
    auto* walker = p->addComponent<Walker>();
    movers.push_back(p);
    steps(t, 3);
    std::vector<float> out;
    for (int i = 0; i < 300; ++i) {
        float a = float(i) * 0.05f;
        // The input depends on the step index alone. Anything taken from a clock or a random
        // source would make two runs differ.
        walker->direction = Vec3(std::sin(a), 0, std::cos(a * 0.7f));
        steps(t, 1);
        for (GameObject* o : movers) {
            Vec3 pos = o->transform().position();
            Quat q = o->transform().rotation();
            // Seven floats per mover and step: 9 × 7 × 300 = 18900, and the event count makes
            // 18901.
            out.insert(out.end(), {pos.x, pos.y, pos.z, q.x, q.y, q.z, q.w});
        }
    }
    // Goes last, because the test reads it with back().
    out.push_back(static_cast<float>(rec->events.size()));
    return out;
}

TEST(Determinism, SameSceneAndInputsGiveTheSameBits) {
    auto a = runScene();
    auto b = runScene();
    // Has to stop the test on a mismatch, as memcmp below reads a.size() floats from both vectors.
    ASSERT_EQ(a.size(), b.size());
    // Compares bytes, not values, so a difference in the last bit or between 0 and -0 counts as a
    // failure.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_GT(a.back(), 0.0f) << "the run did cross the zone";
}

TEST(Scene, ColliderAndBodyFieldsLoadFromAScene) {
    TestWorld t;
    auto errors = t.load(R"({"objects": [
        {"name": "Floor", "tag": "golv", "components": [{"type": "BoxCollider", "size": [20, 1, 20], "center": [0, -0.5, 0], "walkable": true}]},
        {"name": "Prop", "position": [0, 3, 0], "components": [
            {"type": "Rigidbody", "mass": 2, "isKinematic": true, "drag": 0.5},
            {"type": "SphereCollider", "radius": 0.25},
            {"type": "CapsuleCollider", "isTrigger": true, "height": 1, "radius": 0.2, "direction": 2, "enabled": false}]},
        {"name": "Player", "position": [3, 1.08, 0], "components": [
            {"type": "CharacterController", "height": 2.76, "radius": 0.4, "stepOffset": 0.4, "slopeLimit": 50, "center": [0, 0.1, 0]}]},
        {"name": "Hinge", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"},
            {"type": "HingeJoint", "connectedBody": "Prop", "anchor": [0, 1, 0], "axis": [0, 0, 1]}]},
        {"name": "Mesh", "components": [{"type": "MeshCollider", "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "convex": false}]}
    ]})");
    // front() is evaluated only when the check fails, and then the list has an entry.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* fl = t.find("Floor")->getComponent<BoxCollider>();
    EXPECT_EQ(fl->size, Vec3(20, 1, 20));
    EXPECT_TRUE(fl->walkable);
    auto* rb = t.find("Prop")->getComponent<RigidBody>();
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->mass, 2);
    auto* cap = t.find("Prop")->getComponent<CapsuleCollider>();
    EXPECT_TRUE(cap->isTrigger);
    EXPECT_FALSE(cap->enabled());
    EXPECT_EQ(cap->direction, 2);
    auto* cc = t.find("Player")->getComponent<CharacterController>();
    EXPECT_EQ(cc->height, 2.76f);
    EXPECT_EQ(cc->center, Vec3(0, 0.1f, 0));
    // The scene gives the other body by its object's name, and loading must turn that into the
    // very RigidBody found on "Prop".
    EXPECT_EQ(t.find("Hinge")->getComponent<HingeJoint>()->connectedBody.get(), rb);
    EXPECT_EQ(t.find("Mesh")->getComponent<MeshCollider>()->vertices.size(), 3u);
    t.step(10, 0.02f);
    // The body is kinematic, so ten steps of gravity must leave it where the scene put it.
    EXPECT_NEAR(t.find("Prop")->transform().position().y, 3.0f, 1e-5f);
    RaycastHit hit;
    // Coming down from y = 5, the ray meets the sphere's top at 3.25 long before the floor at 0.
    ASSERT_TRUE(physics(*t.world).raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->name(), "Prop");
    EXPECT_EQ(physics(*t.world).objectCount(), 5u) << "the disabled capsule is not in the world";

    auto bad = t.load(R"({"objects": [{"name": "X", "components": [{"type": "BoxCollider", "size": "big"}]}]})");
    // One wrong value gives one message, and that message must name both the component type and
    // the field.
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_NE(bad[0].find("BoxCollider.size"), std::string::npos) << bad[0];
}

}  // namespace
