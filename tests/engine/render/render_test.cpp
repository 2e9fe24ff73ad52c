/*
 * Checks the drawing side of the engine without drawing a frame: camera projection, material
 * sharing, asset and settings parsing, mesh merging and particles. Most tests build a small world
 * in code or from inline scene JSON, change it, then read back component state. The particle tests
 * step the world over time against a fake physics world with known spheres, so hit counts can be
 * worked out by hand. Tables of cases carry a label or their input into the failure message, which
 * tells which row broke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

// ---------------------------------------------------------------- cameras

TEST(RenderCamera, WorldToViewport) {
    // Angles are in degrees and expect holds viewport x and y, with 0 to 1 across the view, plus
    // the depth along the view direction in z.
    struct Case {
        const char* what;
        Vec3 camPos, camEuler, point;
        float fov, aspect;
        Vec3 expect;
    };
    // Half of the 60 degree field of view used in every row. The field is vertical, so at depth 5
    // the view reaches 5 * t30, about 2.89, above its centre, and a point there lands on y = 1.
    const float t30 = std::tan(30 * kDeg2Rad);
    // Rows with aspect 0 get a 16:9 view here, which only the bottom left quarter row depends on.
    // At depth 4 the half width is 4 * t30 * 16/9; the point lies half that far left, giving 0.5 -
    // 0.25 = 0.25. In the turned row, yaw 90 faces +x, so the depth is 8 - 1 = 7. Positive pitch
    // looks down, and the floor point is sqrt(2 * 2 + 2 * 2) away on the view axis.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, 60, 0, {0.5f, 0.5f, 5}},
        {"straight ahead, moved and turned", {1, 2, 3}, {0, 90, 0}, {8, 2, 3}, 60, 0, {0.5f, 0.5f, 7}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, 5 * t30, 5}, 60, 0, {0.5f, 1, 5}},
        {"right edge, 2:1", {0, 0, 0}, {0, 0, 0}, {10 * t30, 0, 5}, 60, 2, {1, 0.5f, 5}},
        {"bottom left quarter", {0, 0, 0}, {0, 0, 0}, {-t30 * 16.0f / 9 * 2, -t30 * 2, 4}, 60, 0, {0.25f, 0.25f, 4}},
        {"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -3}, 60, 0, {0.5f, 0.5f, -3}},
        {"pitched down at the floor", {0, 2, 0}, {45, 0, 0}, {0, 0, 2}, 60, 0, {0.5f, 0.5f, std::sqrt(8.0f)}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        auto* o = t.world->createObject("Eye");
        o->transform().setPosition(c.camPos);
        o->transform().setEulerAngles(c.camEuler);
        auto* cam = o->addComponent<Camera>();
        cam->fieldOfView = c.fov;
        cam->aspect = c.aspect;
        Vec3 v = cam->worldToViewportPoint(c.point);
        EXPECT_NEAR(v.x, c.expect.x, 1e-4) << c.what;
        EXPECT_NEAR(v.y, c.expect.y, 1e-4) << c.what;
        // Depth is signed: the point behind the camera must give -3, since its x and y of 0.5 look
        // just like those of a point straight ahead.
        EXPECT_NEAR(v.z, c.expect.z, 1e-4) << c.what;
        // It works on a camera that does not draw.
        cam->setEnabled(false);
        EXPECT_NEAR(cam->worldToViewportPoint(c.point).x, c.expect.x, 1e-4) << c.what;
        // A ray through the viewport point passes through the point again (for points in front).
        if (c.expect.z > 0) {
            // The ray is made from the expected values, not from v, so this direction is tested
            // independently of the one above.
            Ray r = cam->viewportPointToRay(c.expect);
            Vec3 toPoint = glm::normalize(c.point - r.origin);
            // Both vectors have unit length, so the dot product is the cosine of the angle between
            // them; 0.99999 allows about a quarter of a degree.
            EXPECT_GT(glm::dot(toPoint, r.direction), 0.99999f) << c.what;
        }
    }
}

// Each step takes the current winner out, once by disabling the component and twice by
// deactivating its object, so both ways must exclude a camera. With depths 0, 5 and 1 the order is
// b, c, a, then null when none is left.
TEST(RenderCamera, MainIsTheDeepestEnabledCamera) {
    TestWorld t;
    auto* a = t.world->createObject("A")->addComponent<Camera>();
    auto* b = t.world->createObject("B")->addComponent<Camera>();
    auto* c = t.world->createObject("C")->addComponent<Camera>();
    a->depth = 0;
    b->depth = 5;
    c->depth = 1;
    EXPECT_EQ(Camera::main(*t.world), b);
    b->setEnabled(false);
    EXPECT_EQ(Camera::main(*t.world), c);
    c->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(*t.world), a);
    a->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(*t.world), nullptr);
}

// ---------------------------------------------------------------- materials

TEST(RenderMaterial, FirstWriteMakesAnInstanceOthersKeepTheShared) {
    TestWorld t;
    auto shared = std::make_shared<Material>();
    shared->name = "eye";
    shared->color = {0.2f, 0.2f, 0.2f, 1};
    // The asset has to be in place before the load, because the scene below refers to it by the
    // name "eye".
    t.assets.put<Material>("eye", shared);
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "L", "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": ["eye"]}]},
        {"name": "R", "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": ["eye"]}]}]})")
                    .empty());
    auto* l = t.find("L")->getComponent<MeshRenderer>();
    auto* r = t.find("R")->getComponent<MeshRenderer>();
    // Loading alone must leave the renderer on the shared material; the setColor call below is the
    // first write.
    EXPECT_FALSE(l->hasMaterialInstance());
    l->setColor({0.588f, 0.588f, 0.588f, 1});
    l->material().mainTexture = "red";
    l->material().shader = "Legacy Shaders/Transparent/VertexLit";
    l->material().color.a -= 1.5f;  // kept unclamped; drawing clamps
    EXPECT_TRUE(l->hasMaterialInstance());
    EXPECT_FLOAT_EQ(l->color().r, 0.588f);
    // setColor left alpha at 1, so subtracting 1.5 gives -0.5. A clamp on write would show up here
    // as 0.
    EXPECT_FLOAT_EQ(l->color().a, -0.5f);
    EXPECT_EQ(l->currentMaterial().mainTexture, "red");
    // This compares whole materials, so a texture or shader leaking from L into the shared one is
    // caught as well as a colour.
    EXPECT_EQ(r->currentMaterial(), *shared) << "the other renderer still draws the shared one";
    EXPECT_FLOAT_EQ(shared->color.r, 0.2f);
    // Out-of-range slots use the last one rather than failing.
    EXPECT_EQ(&l->material(7), &l->material(0));
    ASSERT_NE(findShader("Mobile/Transparent/Vertex Color"), nullptr);
    EXPECT_TRUE(findShader("Mobile/Transparent/Vertex Color")->transparent);
    EXPECT_EQ(findShader("No Such Shader"), nullptr);
}

// Each row breaks one rule, and the error only has to contain the given fragment, so the rest of
// the wording can change freely.
TEST(RenderAssets, BadFilesAreNamed) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case mats[] = {
        {R"({"color": [1, 0]})", "color"},
        {R"({"shader": "Nope"})", "no shader"},
        {R"({"renderQueue": "high"})", "renderQueue"},
        {R"({"colour": [1, 1, 1]})", "unknown key"},
    };
    for (auto& c : mats) {
        Material m;
        std::string err;
        EXPECT_FALSE(materialFromJson(nlohmann::json::parse(c.json), m, err)) << c.json;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    // The number in an error is a position in the list, not the bad value: in 0, 0, 1 the third
    // entry names vertex 1 while only vertex 0 exists, hence triangles[2].
    const Case meshes[] = {
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "triangles[2]"},
        {R"({"vertices": [[0, 0]], "triangles": []})", "vertices[0]"},
        {R"({"vertices": [], "triangles": [0, 0]})", "three per triangle"},
    };
    for (auto& c : meshes) {
        Mesh m;
        std::string err;
        EXPECT_FALSE(meshFromJson(nlohmann::json::parse(c.json), m, err)) << c.json;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

// ---------------------------------------------------------------- render settings and quality

TEST(RenderQuality, LevelsFromTheProjectAndOutOfRangeIgnored) {
    World w;
    RenderSystem rs(w);
    // These are the built-in levels, in force until configure supplies others, with Medium at
    // index 1 selected.
    EXPECT_EQ(rs.qualityNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(rs.qualityLevel(), 1);

    std::vector<std::string> errors;
    rs.configure(nlohmann::json::parse(R"({
        "quality": [{"name": "Fast", "resolutionScale": 0.5, "shadows": false, "drawDistance": 30},
                    {"name": "Good", "drawDistance": 60}, {"name": "Best", "antiAliasing": 4, "pixelLights": 8}],
        "defaultQuality": 2,
        "render": {"fog": true, "fogEndDistance": 35, "fogColor": [0, 0, 0]}})"),
                 errors);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(rs.qualityNames(), (std::vector<std::string>{"Fast", "Good", "Best"}));
    EXPECT_EQ(rs.qualityLevel(), 2);
    // Pairs of the level asked for and the level in force afterwards. The rows build on each
    // other: 3 and -1 are refused and leave 0, then 9 leaves the 1 set just before it.
    const std::pair<int, int> sets[] = {{0, 0}, {3, 0}, {-1, 0}, {1, 1}, {9, 1}, {2, 2}};
    for (auto [set, now] : sets) {
        EXPECT_EQ(rs.setQualityLevel(set), set >= 0 && set < 3) << set;
        EXPECT_EQ(rs.qualityLevel(), now) << set;
    }
    EXPECT_FLOAT_EQ(rs.qualityLevels()[0].drawDistance, 30);
    EXPECT_FALSE(rs.qualityLevels()[0].shadows);
    EXPECT_EQ(rs.qualityLevels()[2].pixelLights, 8);
    EXPECT_EQ(rs.qualityLevels()[1].pixelLights, 4);  // the default

    // Fog starts each scene from the project's settings.
    EXPECT_TRUE(rs.settings().fog);
    // Changes made while a scene runs last only for that scene; sceneUnloading must bring back fog
    // and the end distance of 35.
    rs.settings().fog = false;
    rs.settings().fogEndDistance = 18;
    rs.sceneUnloading();
    EXPECT_TRUE(rs.settings().fog);
    EXPECT_FLOAT_EQ(rs.settings().fogEndDistance, 35);

    // A broken list is reported and the built-in levels stay.
    RenderSystem bad(w);
    errors.clear();
    // Three separate mistakes in one configuration, and all three must be reported rather than
    // just the first. The second quality entry lacks a name, which also discards the valid entry
    // "A": the list is taken whole or not at all.
    bad.configure(nlohmann::json::parse(R"({"quality": [{"name": "A"}, {"resolutionScale": 1}],
                                            "defaultQuality": 7, "render": {"fogEndDistance": -1}})"),
                  errors);
    EXPECT_EQ(bad.qualityNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(bad.qualityLevel(), 1);
    // The refused -1 leaves the default of 300 in place.
    EXPECT_FLOAT_EQ(bad.settings().fogEndDistance, 300);
    auto mentions = [&](const std::string& what) {
        return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("quality[1]"));
    EXPECT_TRUE(mentions("defaultQuality"));
    EXPECT_TRUE(mentions("render.fogEndDistance"));
}

// ---------------------------------------------------------------- merging meshes

TEST(RenderMerge, ChildrenSharingAMaterialBecomeOneMesh) {
    TestWorld t;
    auto wood = std::make_shared<Material>(), iron = std::make_shared<Material>();
    wood->name = "wood";
    iron->name = "iron";
    t.assets.put<Material>("wood", wood);
    t.assets.put<Material>("iron", iron);
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Shelf", "position": [10, 0, 0], "children": [
        {"name": "A", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["wood"]}]},
        {"name": "B", "position": [2, 0, 0], "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["wood"]}]},
        {"name": "C", "components": [{"type": "MeshRenderer", "shape": "plane", "materials": ["iron"]}]},
        {"name": "D", "components": [{"type": "MeshRenderer", "shape": "plane", "materials": ["iron"]}]},
        {"name": "Off", "active": false, "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["wood"]}]}]}]})")
                    .empty());
    t.path("Shelf/D")->getComponent<MeshRenderer>()->setColor({1, 0, 0, 1});  // its own look: left alone

    GameObject* shelf = t.find("Shelf");
    // A, B and C are merged. D is skipped because setColor gave it a material of its own, and Off
    // because its object is inactive.
    EXPECT_EQ(combineChildren(*shelf), 3);
    auto* r = shelf->getComponent<MeshRenderer>();
    auto* f = shelf->getComponent<MeshFilter>();
    ASSERT_TRUE(r && f && f->sharedMesh());
    auto mesh = f->sharedMesh();
    EXPECT_EQ(r->shape, MeshShape::Mesh);
    // One submesh per material, with slot numbers matching submesh numbers, so wood must be first
    // in both.
    ASSERT_EQ(mesh->submeshes.size(), 2u);
    EXPECT_EQ(r->sharedMaterial(0).name, "wood");
    EXPECT_EQ(r->sharedMaterial(1).name, "iron");
    // A box has 12 triangles, so 36 indices, and two of them share the wood submesh. The iron one
    // holds a single plane of 6, which shows D's plane was left out.
    EXPECT_EQ(mesh->submeshes[0].indexCount, 2u * 36);
    EXPECT_EQ(mesh->submeshes[1].indexCount, 6u);
    // Merging joins no vertices: 8 for each box and 4 for the plane, 20 in all.
    EXPECT_EQ(mesh->vertices.size(), 8u + 8 + 4);
    // Vertices are in the parent's space: A's box spans x 0.5..1.5 relative to the shelf.
    float minX = 1e9f, maxX = -1e9f;
    // The first 8 vertices are A's box. Had the shelf's own x of 10 been applied too, the span
    // would be 10.5 to 11.5, and the shelf would move it a second time when drawn.
    for (size_t i = 0; i < 8; ++i) {
        minX = std::min(minX, mesh->vertices[i].x);
        maxX = std::max(maxX, mesh->vertices[i].x);
    }
    EXPECT_NEAR(minX, 0.5f, 1e-5);
    EXPECT_NEAR(maxX, 1.5f, 1e-5);
    // Merged children must stop drawing themselves, or they would appear twice. D and Off keep
    // their renderers enabled because the merged mesh doesn't contain them.
    for (auto* child : {"Shelf/A", "Shelf/B", "Shelf/C"})
        EXPECT_FALSE(t.path(child)->getComponent<MeshRenderer>()->enabled()) << child;
    EXPECT_TRUE(t.path("Shelf/D")->getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(t.path("Shelf/Off")->getComponent<MeshRenderer>()->enabled());
    // Indices of each later part have to be shifted past the vertices before it; this catches a
    // shift that runs beyond the 20 vertices.
    for (uint32_t i : mesh->indices) EXPECT_LT(i, mesh->vertices.size());
}

// ---------------------------------------------------------------- particles

namespace {

// A stand-in for the physics module: spheres whose line casts the test controls.
class FakePhysics : public PhysicsWorld {
public:
    struct Ball {
        Vec3 center;
        float radius;
        GameObject* object;
    };
    std::vector<Ball> balls;
    int casts = 0;

    // Finds the nearest sphere the segment enters, ignoring layers and triggers. With d of unit
    // length, the entry distance is the smaller root of s * s + 2 * bq * s + c = 0. From the
    // origin to (0, 0, 4) with a ball of radius 0.5 at z = 3: bq = -3, c = 8.75, disc = 0.25, so s
    // = 3 - 0.5 = 2.5.
    bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t, bool) override {
        ++casts;
        Vec3 d = to - from;
        float len = glm::length(d);
        // A segment of no length has no direction, and the division below would produce NaN.
        if (len <= 0) return false;
        d /= len;
        // Any value above len means no hit yet, which the final comparison relies on.
        float best = len + 1;
        for (auto& b : balls) {
            Vec3 m = from - b.center;
            float bq = glm::dot(m, d), c = glm::dot(m, m) - b.radius * b.radius;
            if (c < 0) continue;  // starts inside: never reported
            float disc = bq * bq - c;
            if (disc < 0) continue;
            float s = -bq - std::sqrt(disc);
            // A negative s is a ball behind the start and one above len lies past the end. hit is
            // written only for a nearer ball, so it stays untouched on a miss.
            if (s >= 0 && s <= len && s < best) {
                best = s;
                hit.object = b.object;
                hit.point = from + d * s;
                hit.distance = s;
            }
        }
        return best <= len;
    }
    // The remaining overrides give fixed answers, so particles can find a ball only through
    // linecast.
    bool raycast(Vec3, Vec3, RaycastHit&, float, uint32_t, bool) override { return false; }
    std::vector<RaycastHit> raycastAll(Vec3, Vec3, float, uint32_t, bool) override { return {}; }
    std::vector<Collider*> overlapSphere(Vec3, float, uint32_t, bool) override { return {}; }
    void ignoreCollision(Collider*, Collider*, bool) override {}
    bool layersCollide(int, int) const override { return true; }
    Vec3 gravity() const override { return {0, -9.81f, 0}; }
    void setGravity(Vec3) override {}
};

// Tallies hits by the tag of the object struck. Reading a tag that was never hit creates an entry
// of 0, so tests can compare against 0 directly.
struct HitCounter : Component {
    std::map<std::string, int> hits;
    bool switchOffOnHit = false;
    void onParticleCollision(GameObject& other) override {
        ++hits[other.tag()];
        if (switchOffOnHit) gameObject().setActive(false);
    }
};

// The emitter sits at the origin facing +z, with a ball 3 units ahead. Without spread, at speed
// 10, particles reach its near side at 2.5 after about 0.25 seconds.
struct ParticleWorld : TestWorld {
    FakePhysics physics;
    GameObject* hexla;
    ParticleSystem* spray;
    HitCounter* counter;
    HitCounter* second;
    ParticleWorld() {
        world->system<RenderSystem>()->setPhysics(&physics);
        hexla = world->createObject("Hexla");
        hexla->setTag("hexla");
        hexla->transform().setPosition({0, 0, 3});
        // The ball keeps its own copy of the position; moving the object later would not move what
        // linecast hits.
        physics.balls.push_back({{0, 0, 3}, 0.5f, hexla});
        auto* o = world->createObject("Spray");
        spray = o->addComponent<ParticleSystem>();
        counter = o->addComponent<HitCounter>();
        second = o->addComponent<HitCounter>();
        // With steady emission off, only emit() adds particles, which keeps the counts exact.
        spray->emission = false;
        spray->speed = 10;
        spray->spread = 0;
        spray->lifetime = 2;
        spray->collision = true;
    }
};

}  // namespace

TEST(RenderParticles, EachParticleThatHitsRaisesOneEvent) {
    struct Case {
        const char* what;
        int emitted;
        bool collision;
        float aimYaw;
        int expectHits;
    };
    const Case cases[] = {
        {"all aimed at her", 12, true, 0, 12},
        {"collision off", 12, false, 0, 0},
        {"aimed away", 12, true, 180, 0},
    };
    for (const auto& c : cases) {
        ParticleWorld t;
        t.spray->collision = c.collision;
        t.spray->transform().setEulerAngles({0, c.aimYaw, 0});
        t.spray->emit(c.emitted);
        // Three seconds outlast the lifetime of 2, so particles that miss are gone too and every
        // row ends at zero.
        t.stepSeconds(3.0f, 0.02f);
        EXPECT_EQ(t.counter->hits["hexla"], c.expectHits) << c.what;
        EXPECT_EQ(t.second->hits["hexla"], c.expectHits) << c.what << ": every component of the emitter";
        EXPECT_EQ(t.spray->particleCount(), 0) << c.what << ": hit or expired";
    }
}

TEST(RenderParticles, EmissionRatePlayStopAndAHandlerSwitchingItOff) {
    ParticleWorld t;
    t.spray->collision = false;
    t.spray->emission = true;
    t.spray->rate = 50;
    t.spray->lifetime = 10;
    t.spray->play();
    t.stepSeconds(1.0f, 0.02f);
    // 50 a second for one second; the tolerance of 1 allows for rounding at the step edges.
    EXPECT_NEAR(t.spray->particleCount(), 50, 1);
    t.spray->emission = false;
    t.stepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(t.spray->particleCount(), 50, 1);
    // Emission is back on, so only stop() can be holding the count. The lifetime of 10 outlasts
    // the 2 seconds stepped, so nothing expires either.
    t.spray->emission = true;
    t.spray->stop();
    EXPECT_FALSE(t.spray->isPlaying());
    t.stepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(t.spray->particleCount(), 50, 1) << "stopped: particles live on, none added";
    t.spray->maxParticles = 55;
    // A direct emit still works after stop(), but maxParticles cuts the 100 down to the room left.
    t.spray->emit(100);
    EXPECT_EQ(t.spray->particleCount(), 55);

    // Particles fall with a share of gravity.
    ParticleWorld g;
    g.spray->collision = false;
    g.spray->speed = 0;
    g.spray->gravityModifier = 1;
    g.spray->emit(1);
    g.stepSeconds(1.0f, 0.02f);
    // Free fall over one second is 4.905. Integrating in steps of 0.02 can be off by about 0.1
    // either way, which the tolerance covers.
    EXPECT_NEAR(g.spray->particles()[0].position.y, -0.5f * 9.81f, 0.15f);

    // The first hit switches the emitter off: the rest of the step is safe, its particles go.
    ParticleWorld s;
    s.counter->switchOffOnHit = true;
    // All five leave the same point at the same speed, so they reach the ball together and four
    // hits are still pending when the first handler switches the object off.
    s.spray->emit(5);
    s.stepSeconds(1.0f, 0.02f);
    EXPECT_EQ(s.counter->hits["hexla"], 1) << "an emitter switched off gets no more events";
    EXPECT_EQ(s.spray->particleCount(), 0);
    // Switching back on and stepping again must simply run; there is nothing further to compare.
    s.spray->gameObject().setActive(true);
    s.stepSeconds(1.0f, 0.02f);
}
