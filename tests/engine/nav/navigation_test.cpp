#include "engine/nav/navigation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/nav/nav_cache.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/scene/loader.h"
#include "support/test_world.h"
#include "test_house.h"

using engine::GameObject;
using engine::NavHit;
using engine::Navigation;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;
using nav_test::House;

namespace {

float pathLength(const NavPath& p) {
    float d = 0;
    for (size_t i = 1; i < p.corners.size(); ++i) d += engine::distance(p.corners[i - 1], p.corners[i]);
    return d;
}

// Whether the path crosses the plane x = 6 (the ground-floor wall) within the doorway z0..z1.
bool crossesWallAt(const NavPath& p, float z0, float z1) {
    for (size_t i = 1; i < p.corners.size(); ++i) {
        Vec3 a = p.corners[i - 1], b = p.corners[i];
        if ((a.x - 6) * (b.x - 6) > 0 || a.x == b.x) continue;
        float t = (6 - a.x) / (b.x - a.x);
        float z = a.z + t * (b.z - a.z);
        if (z >= z0 && z <= z1) return true;
    }
    return false;
}

struct NavFixture : ::testing::Test {
    testing_support::TestWorld t;
    House house;
    Navigation* nav = nullptr;

    void SetUp() override {
        house = nav_test::buildHouse(*t.world);
        nav = t.world->system<Navigation>();
        ASSERT_NE(nav, nullptr);
        ASSERT_TRUE(nav->rebuild());
    }

    NavMeshAgent* agentAt(Vec3 p, const std::string& name = "Agent") {
        GameObject* o = t.world->createObject(name);
        o->transform().setPosition(p);
        return o->addComponent<NavMeshAgent>();
    }
    // A door leaf in ground-floor doorway 1 or 2, its obstacle not carving yet.
    NavMeshObstacle* doorIn(Vec3 doorway) {
        GameObject* o = t.world->createObject("Door");
        o->transform().setPosition(doorway + Vec3(0, 1.1f, 0));
        auto* ob = o->addComponent<NavMeshObstacle>();
        ob->size = Vec3(0.1f, 2.2f, 1.0f);
        return ob;
    }
    // Steps fixed frames of 0.02 s until the agent stands or the time runs out.
    void walk(NavMeshAgent* a, float maxSeconds) {
        t.step(2, 0.02f);
        for (int i = 0; i < static_cast<int>(maxSeconds / 0.02f); ++i) {
            t.step(1, 0.02f);
            if (a->velocity() == Vec3(0)) break;
        }
    }
};

}  // namespace

TEST_F(NavFixture, PathsGoThroughDoorwaysAndUpTheStair) {
    NavPath p;
    // Across the wall: the straight line hits the wall, the path goes through a doorway.
    ASSERT_EQ(nav->calculatePath(House::roomA, House::roomB, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 1, 2) || crossesWallAt(p, 6, 7));
    EXPECT_FALSE(crossesWallAt(p, 2.05f, 5.95f));
    EXPECT_GT(pathLength(p), 6.5f);
    EXPECT_NEAR(p.corners.back().x, House::roomB.x, 0.05f);
    EXPECT_NEAR(p.corners.back().z, House::roomB.z, 0.05f);

    // Ground floor to the room upstairs: up the stair, which lies at x 10.5..12.
    ASSERT_EQ(nav->calculatePath(House::roomA, House::roomD, p), NavPathStatus::Complete);
    EXPECT_NEAR(p.corners.back().y, 3.0f, 0.15f);
    EXPECT_NEAR(p.corners.back().x, House::roomD.x, 0.05f);
    bool onStair = false;
    for (auto& c : p.corners) onStair = onStair || (c.x > 10.4f && c.y > 0.3f && c.y < 2.9f);
    EXPECT_TRUE(onStair);
    EXPECT_GT(pathLength(p), 20.0f);

    // A goal outside the house: the way to the nearest point inside, marked partial.
    ASSERT_EQ(nav->calculatePath(House::roomA, Vec3(40, 0, 4), p), NavPathStatus::Partial);
    EXPECT_GT(p.corners.back().x, 11);
    EXPECT_LT(p.corners.back().x, 12);

    // A start off the mesh: invalid, with no corners.
    EXPECT_EQ(nav->calculatePath(Vec3(50, 0, 50), House::roomA, p), NavPathStatus::Invalid);
    EXPECT_TRUE(p.corners.empty());
}

TEST_F(NavFixture, SamplePositionFindsTheNearestFloor) {
    NavHit hit;
    ASSERT_TRUE(nav->samplePosition(House::roomA + Vec3(0, 0.5f, 0), 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_NEAR(hit.distance, 0.5f, 0.15f);
    // Upstairs, 0.5 m above the floor: the upper floor, not the ground floor 3 m below.
    ASSERT_TRUE(nav->samplePosition(House::roomD + Vec3(0, 0.5f, 0), 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 3, 0.15f);
    // Inside the ground-floor wall: the floor beside it is 0.5 m away at least (agent radius).
    EXPECT_FALSE(nav->samplePosition(Vec3(6, 0, 4), 0.3f, hit));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(nav->samplePosition(Vec3(6, 0, 4), 1.0f, hit));
    EXPECT_GT(std::abs(hit.position.x - 6), 0.45f);
    EXPECT_FALSE(nav->samplePosition(House::roomA, -1.0f, hit));
    EXPECT_FALSE(nav->samplePosition(House::roomA, 1.0f, hit, 0));  // no area selected
    // Far away with no limit: the nearest point of the house, found without visiting the
    // empty tiles in between.
    ASSERT_TRUE(nav->samplePosition(Vec3(1e7f, 0, 4), std::numeric_limits<float>::infinity(), hit));
    EXPECT_GT(hit.position.x, 11);
    EXPECT_FALSE(nav->samplePosition(Vec3(NAN, 0, 0), 10, hit));
    EXPECT_FALSE(nav->samplePosition(House::roomA, NAN, hit));
}

// Points far beyond any float the game makes: the nearest reachable point of the house, or no
// path, never a crash (Detour's own closest-point search reads past its data for such points).
TEST_F(NavFixture, HugeFinitePointsGetTheNearestPointOrNoPath) {
    const float big = std::numeric_limits<float>::max();
    const Vec3 far[] = {{1e30f, 0, 1e30f}, {-big, big, -big}, {big, -big, 4}, {5, 1e38f, 4}};
    for (Vec3 goal : far) {
        SCOPED_TRACE(testing::Message() << goal.x << ", " << goal.y << ", " << goal.z);
        NavPath p;
        EXPECT_EQ(nav->calculatePath(House::roomA, goal, p), NavPathStatus::Partial);
        ASSERT_FALSE(p.corners.empty());
        for (Vec3 c : p.corners) EXPECT_LT(glm::length(c), 100.0f);
        EXPECT_EQ(nav->calculatePath(goal, House::roomA, p), NavPathStatus::Invalid);
        NavHit hit;
        ASSERT_TRUE(nav->samplePosition(goal, std::numeric_limits<float>::infinity(), hit));
        EXPECT_LT(glm::length(hit.position), 100.0f);
        EXPECT_FALSE(nav->samplePosition(goal, 10, hit));
    }
}

TEST_F(NavFixture, AgentWalksUpstairsAndStopsWithinStoppingDistance) {
    NavMeshAgent* a = agentAt(House::roomA);
    a->stoppingDistance = 0.5f;
    a->angularSpeed = 720;
    ASSERT_TRUE(a->setDestination(House::roomD));
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPartial());
    float total = a->remainingDistance();
    EXPECT_GT(total, 20.0f);

    t.step(10, 0.02f);
    Vec3 v = a->velocity();
    EXPECT_GT(engine::magnitude(v), 0.5f);
    EXPECT_LE(engine::magnitude(v), a->speed + 1e-4f);
    EXPECT_LT(a->remainingDistance(), total);
    // Turned towards where it walks.
    Vec3 f = a->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(Vec3(f.x, 0, f.z)), glm::normalize(Vec3(v.x, 0, v.z))), 0.9f);

    walk(a, 30);
    Vec3 p = a->transform().position();
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_NEAR(p.y, 3, 0.15f);
    float d = engine::distance(Vec3(p.x, 0, p.z), Vec3(House::roomD.x, 0, House::roomD.z));
    EXPECT_LE(d, 0.5f + 0.02f);
    EXPECT_GE(d, 0.4f);  // it brakes at the stop point, not at the goal
    EXPECT_LE(a->remainingDistance(), a->stoppingDistance + 0.01f);

    // Standing: it stays put, and a turn written while it stands is kept.
    a->transform().setEulerAngles(Vec3(0, 33, 0));
    t.step(20, 0.02f);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_NEAR(a->transform().eulerAngles().y, 33, 1e-3f);
    EXPECT_NEAR(engine::distance(a->transform().position(), p), 0, 1e-5f);
}

TEST_F(NavFixture, VelocityIsExactlyZeroAtSpeedZeroStoppedOrDisabled) {
    NavMeshAgent* a = agentAt(House::roomA);
    ASSERT_TRUE(a->setDestination(House::roomB));
    t.step(10, 0.02f);
    ASSERT_NE(a->velocity(), Vec3(0));

    struct Case {
        const char* what;
        void (*hold)(NavMeshAgent*);
        void (*release)(NavMeshAgent*);
    };
    const Case cases[] = {
        {"speed 0", [](NavMeshAgent* x) { x->speed = 0; }, [](NavMeshAgent* x) { x->speed = 3.5f; }},
        {"stopped", [](NavMeshAgent* x) { x->isStopped = true; }, [](NavMeshAgent* x) { x->isStopped = false; }},
        {"disabled", [](NavMeshAgent* x) { x->setEnabled(false); }, [](NavMeshAgent* x) { x->setEnabled(true); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(a);
        EXPECT_EQ(a->velocity(), Vec3(0));  // at once, before any step
        Vec3 p = a->transform().position();
        t.step(5, 0.02f);
        EXPECT_EQ(a->velocity(), Vec3(0));
        EXPECT_EQ(a->transform().position(), p);
        c.release(a);
        t.step(10, 0.02f);
        EXPECT_GT(engine::magnitude(a->velocity()), 0.1f);
        EXPECT_GT(engine::distance(a->transform().position(), p), 0.05f);
    }

    // The last speed written in a step is the one it walks at.
    struct Writer : engine::Component {
        engine::Ref<NavMeshAgent> agent;
        void fixedUpdate(float) override {
            agent.get()->speed = 7;
            agent.get()->speed = 1.2f;
        }
    };
    auto* w = t.world->createObject("Brain")->addComponent<Writer>();
    w->agent = a;
    t.step(60, 0.02f);
    EXPECT_NEAR(engine::magnitude(a->velocity()), 1.2f, 1e-3f);
}

TEST_F(NavFixture, CarvedDoorwaysReroutePathsOrEndThemShort) {
    NavMeshObstacle* d1 = doorIn(House::door1);
    NavMeshObstacle* d2 = doorIn(House::door2);
    NavPath p;
    Vec3 from(3, 0, 1.5f), to(9, 0, 1.5f);  // in line with doorway 1
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    ASSERT_TRUE(crossesWallAt(p, 1, 2));
    float direct = pathLength(p);
    EXPECT_EQ(nav->carvedObstacleCount(), 0);  // not carving: no effect

    // Doorway 1 shut: round through doorway 2, seen by the next query with no step between.
    d1->carving = true;
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 6, 7));
    EXPECT_FALSE(crossesWallAt(p, 1, 2));
    EXPECT_GT(pathLength(p), direct + 5);

    // Both shut: the path ends at the nearest reachable point, in room A.
    d2->carving = true;
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Partial);
    EXPECT_LT(p.corners.back().x, 6);
    EXPECT_EQ(nav->carvedObstacleCount(), 2);

    // Carving off, or the obstacle disabled or its object deactivated, opens it again.
    d1->carving = false;
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 1, 2));
    d2->setEnabled(false);
    d1->carving = true;
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 6, 7));
    d1->gameObject().setActive(false);
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 1, 2));
    EXPECT_EQ(nav->carvedObstacleCount(), 0);

    // A capsule (a post) in doorway 1 shuts it too, and a carved obstacle moved out of the way
    // frees it.
    GameObject* post = t.world->createObject("Post");
    post->transform().setPosition(House::door1 + Vec3(0, 1, 0));
    auto* cap = post->addComponent<NavMeshObstacle>();
    cap->shape = engine::NavObstacleShape::Capsule;
    cap->radius = 0.3f;
    cap->carving = true;
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_FALSE(crossesWallAt(p, 1, 2));
    post->transform().setPosition(Vec3(3, 1, 6));
    ASSERT_EQ(nav->calculatePath(from, to, p), NavPathStatus::Complete);
    EXPECT_TRUE(crossesWallAt(p, 1, 2));
}

TEST_F(NavFixture, AWalkingAgentMeetsADoorClosedInFrontOfIt) {
    NavMeshObstacle* d1 = doorIn(House::door1);
    NavMeshObstacle* d2 = doorIn(House::door2);
    d2->carving = true;
    NavMeshAgent* a = agentAt(Vec3(2, 0, 1.5f));
    ASSERT_TRUE(a->setDestination(Vec3(9, 0, 1.5f)));
    t.step(10, 0.02f);
    ASSERT_FALSE(a->pathPartial());

    // Shut in a component's physics-step call: the agent re-plans in that same step.
    struct Closer : engine::Component {
        engine::Ref<NavMeshObstacle> door;
        void fixedUpdate(float) override { door.get()->carving = true; }
    };
    t.world->createObject("Closer")->addComponent<Closer>()->door = d1;
    t.step(1, 0.02f);
    EXPECT_TRUE(a->pathPartial());
    walk(a, 10);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_LT(a->transform().position().x, 5.6f);  // the door is at 6

    // Opened again: the destination is planned anew and reached.
    t.world->find("Closer")->setActive(false);
    d1->carving = false;
    t.step(1, 0.02f);
    EXPECT_FALSE(a->pathPartial());
    walk(a, 10);
    EXPECT_NEAR(a->transform().position().x, 9, 0.05f);
}

TEST_F(NavFixture, AgentMovedWhileInactiveResumesFromTheNewPlace) {
    NavMeshAgent* a = agentAt(House::roomA);
    ASSERT_TRUE(a->setDestination(House::roomC));
    t.step(20, 0.02f);
    GameObject& o = a->gameObject();
    o.setActive(false);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_FALSE(a->hasPath());
    o.transform().setPosition(House::roomB + Vec3(1, 0, 0));
    t.step(5, 0.02f);
    EXPECT_EQ(o.transform().position(), House::roomB + Vec3(1, 0, 0));  // inactive: not moved

    o.setActive(true);
    t.step(1, 0.02f);
    // It walks from where it was put, not from where it was.
    EXPECT_LT(engine::distance(o.transform().position(), House::roomB + Vec3(1, 0, 0)), 0.2f);
    EXPECT_TRUE(a->hasPath());
    walk(a, 30);
    EXPECT_NEAR(engine::distance(o.transform().position(), House::roomC), 0, 0.1f);

    // Moved by someone else while it walks: it carries on from there, not pulled back.
    ASSERT_TRUE(a->setDestination(House::roomA));
    t.step(10, 0.02f);
    o.transform().setPosition(House::roomB);
    t.step(1, 0.02f);
    EXPECT_LT(engine::distance(o.transform().position(), House::roomB), 0.2f);

    // Warp: straight to the point on the mesh, and on from there.
    ASSERT_TRUE(a->warp(House::roomA + Vec3(0, 0.3f, 1)));
    EXPECT_NEAR(o.transform().position().y, 0, 0.15f);
    EXPECT_NEAR(o.transform().position().z, House::roomA.z + 1, 1e-3f);
    walk(a, 10);
    EXPECT_NEAR(engine::distance(o.transform().position(), House::roomA), 0, 0.1f);
}

TEST_F(NavFixture, TheSameDestinationEveryStepKeepsProgress) {
    NavMeshAgent* a = agentAt(House::roomA);
    struct Brain : engine::Component {
        engine::Ref<NavMeshAgent> agent;
        Vec3 goal = House::roomD;
        void fixedUpdate(float) override { agent.get()->setDestination(goal); }
    };
    auto* brain = t.world->createObject("Brain")->addComponent<Brain>();
    brain->agent = a;
    t.step(30, 0.02f);
    // Still on the path it planned first: the corner it heads for is not the start of a new one.
    auto corners = a->pathCorners();
    float speed = engine::magnitude(a->velocity());
    EXPECT_TRUE(a->setDestination(House::roomD));
    EXPECT_EQ(a->pathCorners(), corners);
    EXPECT_NEAR(engine::distance(a->pathCorners().front(), House::roomA), 0, 0.15f);
    t.step(1, 0.02f);
    EXPECT_GE(engine::magnitude(a->velocity()), speed - 1e-4f);
    // A goal that moves is planned again.
    brain->goal = House::roomC;
    t.step(1, 0.02f);
    EXPECT_NEAR(engine::distance(a->pathCorners().back(), House::roomC), 0, 0.15f);
}

TEST(NavSource, WhichCollidersShapeTheMesh) {
    // A floor with a pillar between two points; the pillar blocks only when it is scenery.
    struct Case {
        const char* what;
        void (*setup)(engine::BoxCollider* pillar);
        bool blocks;
    };
    const Case cases[] = {
        {"static", [](engine::BoxCollider*) {}, true},
        {"walkable", [](engine::BoxCollider* c) { c->walkable = true; }, true},  // its sides are too steep
        {"trigger", [](engine::BoxCollider* c) { c->isTrigger = true; }, false},
        {"disabled", [](engine::BoxCollider* c) { c->setEnabled(false); }, false},
        {"inactive", [](engine::BoxCollider* c) { c->gameObject().setActive(false); }, false},
        {"agent's", [](engine::BoxCollider* c) { c->gameObject().addComponent<NavMeshAgent>(); }, false},
        {"door's", [](engine::BoxCollider* c) { c->gameObject().addComponent<NavMeshObstacle>(); }, false},
        {"child of a door", [](engine::BoxCollider* c) { c->gameObject().parent()->addComponent<NavMeshObstacle>(); },
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestWorld t;
        nav_test::box(*t.world, nullptr, "Floor", {-5, -0.2f, -5}, {5, 0, 5}, true);
        GameObject* holder = t.world->createObject("Holder");
        auto* pillar = nav_test::box(*t.world, holder, "Pillar", {-1, 0, -1}, {1, 3, 1}, false);
        c.setup(pillar);
        auto* nav = t.world->system<Navigation>();
        ASSERT_TRUE(nav->rebuild());
        NavPath p;
        ASSERT_EQ(nav->calculatePath(Vec3(-4, 0, 0), Vec3(4, 0, 0), p), NavPathStatus::Complete);
        EXPECT_EQ(p.corners.size() > 2, c.blocks);
    }
}

TEST(NavBuild, SceneLoadBuildsTheMeshAndAgentsWaitForOne) {
    testing_support::TestWorld t;
    auto* nav = t.world->system<Navigation>();
    t.world->setSceneLoader([](engine::World& w, const std::string& name) {
        if (name == "House") nav_test::buildHouse(w);
        auto* o = w.createObject("Agent");
        o->transform().setPosition(House::roomA);
        o->addComponent<NavMeshAgent>();
        return true;
    });
    ASSERT_TRUE(t.world->loadSceneNow("House"));
    EXPECT_TRUE(nav->isBuilt());
    auto* a = t.find("Agent")->getComponent<NavMeshAgent>();
    EXPECT_TRUE(a->setDestination(House::roomB));

    // A scene with nothing to walk on: no mesh, and an agent there stands still without a path.
    ASSERT_TRUE(t.world->loadSceneNow("Empty"));
    EXPECT_FALSE(nav->isBuilt());
    a = t.find("Agent")->getComponent<NavMeshAgent>();
    EXPECT_FALSE(a->setDestination(House::roomB));
    t.step(5, 0.02f);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(t.world->log().contains("navigation: no walkable colliders in the scene; no mesh was built"));
    NavPath p;
    EXPECT_EQ(nav->calculatePath(House::roomA, House::roomB, p), NavPathStatus::Invalid);
}

TEST(NavSettings, ProjectBlockIsReadAndBadValuesKeepDefaults) {
    engine::NavSettings s;
    auto errors = engine::readNavSettings(nlohmann::json::parse(R"({"agentRadius": 0.3, "agentHeight": 1.8,
        "agentClimb": 0.25, "agentSlope": 40, "cellSize": 0.15, "tileSize": 48})"),
                                          s);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.agentHeight, 1.8f);
    EXPECT_FLOAT_EQ(s.agentClimb, 0.25f);
    EXPECT_FLOAT_EQ(s.agentSlope, 40);
    EXPECT_FLOAT_EQ(s.cellSize, 0.15f);
    EXPECT_EQ(s.tileSize, 48);

    struct Bad {
        const char* json;
        const char* error;
    };
    const Bad bad[] = {
        {R"({"agentRadius": "wide"})", "navigation.agentRadius: expected a number"},
        {R"({"agentRadius": 0})", "navigation.agentRadius: 0 is out of range"},
        {R"({"agentSlope": 95})", "navigation.agentSlope: 95 is out of range"},
        {R"({"cellSize": -1})", "navigation.cellSize: -1 is out of range"},
        {R"({"tileSize": 3.5})", "navigation.tileSize: expected an integer from 16 to 128"},
        {R"({"agentRaduis": 1})", "navigation.agentRaduis: unknown setting"},
        {R"([1, 2])", "navigation: expected an object of settings"},
    };
    for (auto& b : bad) {
        SCOPED_TRACE(b.json);
        engine::NavSettings d;
        auto e = engine::readNavSettings(nlohmann::json::parse(b.json), d);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0], b.error);
        EXPECT_FLOAT_EQ(d.agentRadius, 0.4f);
        EXPECT_FLOAT_EQ(d.agentSlope, 45);
        EXPECT_FLOAT_EQ(d.cellSize, 0.1f);
        EXPECT_EQ(d.tileSize, 64);
    }
}

TEST(NavSettings, InstalledFromTheProjectFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("nav_project_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "project.json") << R"({"navigation": {"agentRadius": 0.3, "agentSlope": "steep"}})";
    engine::Project project;
    std::string err;
    ASSERT_TRUE(project.open(dir, err)) << err;
    engine::World w;
    engine::installNavigation(w, &project);
    fs::remove_all(dir);
    auto* nav = w.system<Navigation>();
    ASSERT_NE(nav, nullptr);
    EXPECT_FLOAT_EQ(nav->settings().agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(nav->settings().agentSlope, 45);
    EXPECT_TRUE(w.log().contains("project.json: navigation.agentSlope: expected a number; the default is used"));
}

TEST(NavScene, ComponentsLoadFromSceneFiles) {
    testing_support::TestWorld t;
    auto errors = t.load(R"({"objects": [
        {"name": "Hexla", "components": [{"type": "NavMeshAgent", "speed": 1.2, "stoppingDistance": 0.5,
                                          "angularSpeed": 240, "acceleration": 12, "baseOffset": 1}]},
        {"name": "Door", "components": [{"type": "NavMeshObstacle", "shape": "capsule", "radius": 0.3,
                                         "height": 1.5, "center": [0, 1, 0], "carving": true}]}]})");
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto* a = t.find("Hexla")->getComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(a->speed, 1.2f);
    EXPECT_FLOAT_EQ(a->stoppingDistance, 0.5f);
    EXPECT_FLOAT_EQ(a->baseOffset, 1);
    auto* o = t.find("Door")->getComponent<NavMeshObstacle>();
    EXPECT_EQ(o->shape, engine::NavObstacleShape::Capsule);
    EXPECT_TRUE(o->carving);

    errors = t.load(R"({"objects": [{"name": "Bad", "components": [{"type": "NavMeshObstacle", "shape": "cone"}]}]})",
                    "bad.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos);
    EXPECT_NE(errors[0].find("shape"), std::string::npos);
    EXPECT_NE(errors[0].find("expected \"box\" or \"capsule\""), std::string::npos);
}

TEST(NavObstacle, ATurnedBoxCutsAlongItsOwnLength) {
    testing_support::TestWorld t;
    nav_test::box(*t.world, nullptr, "Floor", {-5, -0.2f, -5}, {5, 0, 5}, true);
    auto* nav = t.world->system<Navigation>();
    ASSERT_TRUE(nav->rebuild());
    GameObject* o = t.world->createObject("Leaf");
    o->transform().setPosition(Vec3(0, 1, 0));
    o->transform().setEulerAngles(Vec3(0, 45, 0));
    auto* ob = o->addComponent<NavMeshObstacle>();
    ob->size = Vec3(4, 2, 0.2f);
    ob->carving = true;
    Vec3 along = o->transform().right() * 1.5f;
    NavHit h;
    EXPECT_FALSE(nav->samplePosition(along, 0.05f, h));
    EXPECT_TRUE(nav->samplePosition(Vec3(along.x, 0, -along.z), 0.05f, h));  // its mirror image is free
    // Turned a quarter further, the cut follows once it moved past the threshold.
    o->transform().setEulerAngles(Vec3(0, 135, 0));
    EXPECT_TRUE(nav->samplePosition(along, 0.05f, h));
    EXPECT_FALSE(nav->samplePosition(Vec3(along.x, 0, -along.z), 0.05f, h));
}

// Obstacles that carve from the start are cut into their tiles as those are first built; the mesh
// is the one carving them afterwards, tile by tile, gives: the same tiles, references and bytes,
// then and after the obstacles change. Obstacles of every shape, one across four tiles.
TEST(NavBuild, CarvingAtTheFirstBuildGivesTheMeshOfCarvingAfterIt) {
    struct Door {
        Vec3 at, size, euler;
        engine::NavObstacleShape shape;
    };
    const Door doors[] = {
        {House::door1 + Vec3(0, 1.1f, 0), Vec3(0.1f, 2.2f, 1), Vec3(0), engine::NavObstacleShape::Box},
        {House::door2 + Vec3(0, 1.1f, 0), Vec3(0.1f, 2.2f, 1), Vec3(0, 30, 0), engine::NavObstacleShape::Box},
        {House::roomD + Vec3(0, 1, 0), Vec3(0.6f, 2, 0.6f), Vec3(0), engine::NavObstacleShape::Capsule},
        {Vec3(6.4f, 1, 4), Vec3(0.2f, 2, 3), Vec3(0), engine::NavObstacleShape::Box},  // across tile edges
    };
    struct Result {
        std::vector<engine::NavTile> atLoad, afterChange;
        int carved = 0;
        NavPath path;
    };
    auto run = [&](bool sequential) {
        testing_support::TestWorld t;
        auto* nav = t.world->system<Navigation>();
        nav->setSequentialCarving(sequential);
        t.world->setSceneLoader([&](engine::World& w, const std::string&) {
            engine::NavSettings s = nav->settings();
            s.tileSize = 32;  // tiles of 3.2 m: the doors touch several
            nav->setSettings(s);
            nav_test::buildHouse(w);
            for (const Door& d : doors) {
                GameObject* o = w.createObject("Door");
                o->transform().setPosition(d.at);
                o->transform().setEulerAngles(d.euler);
                auto* ob = o->addComponent<NavMeshObstacle>();
                ob->shape = d.shape;
                ob->size = d.size;
                ob->radius = d.size.x / 2;
                ob->height = d.size.y;
                ob->carving = true;
            }
            return true;
        });
        Result r;
        EXPECT_TRUE(t.world->loadSceneNow("House"));
        r.atLoad = nav->tiles();
        r.carved = nav->carvedObstacleCount();
        auto obstacles = t.world->findObjectsOfType<NavMeshObstacle>();
        obstacles[0]->carving = false;
        obstacles[2]->gameObject().transform().setPosition(House::roomC + Vec3(0, 1, 0));
        nav->calculatePath(House::roomA, House::roomC, r.path);
        r.afterChange = nav->tiles();
        return r;
    };
    Result sequential = run(true), first = run(false);
    EXPECT_EQ(first.carved, 4);
    EXPECT_EQ(first.carved, sequential.carved);
    ASSERT_EQ(first.atLoad.size(), sequential.atLoad.size());
    EXPECT_GT(first.atLoad.size(), 4u);
    for (size_t i = 0; i < first.atLoad.size(); ++i) {
        EXPECT_EQ(first.atLoad[i].ref, sequential.atLoad[i].ref) << "tile " << i;
        EXPECT_TRUE(first.atLoad[i].bytes == sequential.atLoad[i].bytes) << "tile " << i;
    }
    EXPECT_TRUE(first.afterChange == sequential.afterChange);
    EXPECT_EQ(first.path.corners, sequential.path.corners);
    EXPECT_EQ(first.path.status, NavPathStatus::Complete);
    // Carving changed the mesh: the plain mesh differs.
    testing_support::TestWorld plain;
    auto* nav = plain.world->system<Navigation>();
    plain.world->setSceneLoader([&](engine::World& w, const std::string&) {
        engine::NavSettings s = nav->settings();
        s.tileSize = 32;
        nav->setSettings(s);
        nav_test::buildHouse(w);
        return true;
    });
    ASSERT_TRUE(plain.world->loadSceneNow("House"));
    EXPECT_FALSE(nav->tiles() == first.atLoad);
}

// A baked mesh holds its tiles, plain and carved: loaded from it, the mesh is the one a build gives,
// byte for byte; with other obstacles carving at load, the carved tiles are cut again.
TEST(NavBake, ABakedMeshGivesTheTilesOfABuiltOne) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("fivedays-navtiles-" + std::to_string(::getpid()));
    fs::create_directories(dir / "House");
    testing_support::TestWorld t;
    auto* nav = t.world->system<Navigation>();
    int carving = 0;  // which doors carve at load: bit 0 doorway 1, bit 1 doorway 2
    t.world->setSceneLoader([&](engine::World& w, const std::string&) {
        nav_test::buildHouse(w);
        int bit = 1;
        for (Vec3 at : {House::door1, House::door2}) {
            GameObject* o = w.createObject("Door");
            o->transform().setPosition(at + Vec3(0, 1.1f, 0));
            auto* ob = o->addComponent<NavMeshObstacle>();
            ob->size = Vec3(0.1f, 2.2f, 1.0f);
            ob->carving = (carving & bit) != 0;
            bit <<= 1;
        }
        return true;
    });
    auto load = [&](bool fromFile, int doors) {
        nav->setBakedMeshFolder(fromFile ? dir : fs::path());
        carving = doors;
        EXPECT_TRUE(t.world->loadSceneNow("House"));
        EXPECT_EQ(nav->fromBakedMesh(), fromFile);
        EXPECT_EQ(nav->carvedObstacleCount(), (doors & 1) + (doors >> 1));
        return nav->tiles();
    };
    const auto both = load(false, 3);
    std::string error;
    ASSERT_TRUE(nav->bake(dir / "House" / "navmesh.bin", error)) << error;
    EXPECT_TRUE(load(true, 3) == both);
    for (int doors : {2, 1, 0}) {
        const auto built = load(false, doors);
        EXPECT_FALSE(built == both) << doors;
        EXPECT_TRUE(load(true, doors) == built) << doors;
    }

    // A tile whose counts or indices do not fit its data is not given to Detour, even in a file
    // whose check matches: the mesh is built again, with the damaged file's log line.
    const fs::path file = dir / "House" / "navmesh.bin";
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto u32 = [&](const std::string& b, size_t at) {
        uint32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    size_t at = 8 + 4 + 8;  // magic, format, input hash
    const uint32_t layers = u32(good, at);
    at += 4;
    for (uint32_t i = 0; i < layers; ++i) at += 4 + u32(good, at);
    while (u32(good, at) == 0) at += 4;  // the first layer with a mesh tile
    const size_t tile = at + 4;
    // Detour's tile header is 100 bytes (its counts from byte 24), the vertices follow (12 bytes
    // each), then the polygons (a link index, then six vertex indices).
    auto put32 = [](std::string& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); };
    const size_t firstPolygon = tile + 100 + 12 * size_t(u32(good, tile + 28));
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"polygon count", [&](std::string& b) { put32(b, tile + 24, 100000); }},
        {"vertex count", [&](std::string& b) { put32(b, tile + 28, 1); }},
        {"tile place", [&](std::string& b) { put32(b, tile + 8, 7); }},
        {"polygon vertex", [&](std::string& b) { b[firstPolygon + 4] = b[firstPolygon + 5] = '\xff'; }},
    };
    for (const Damage& d : damages) {
        std::string bad = good;
        d.apply(bad);
        engine::NavHash check;
        check.add(bad.data(), bad.size() - 8);
        std::memcpy(bad.data() + bad.size() - 8, &check.value, 8);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << bad;
        }
        nav->setBakedMeshFolder(dir);
        t.world->log().clearRecent();
        carving = 3;
        EXPECT_TRUE(t.world->loadSceneNow("House"));
        EXPECT_FALSE(nav->fromBakedMesh()) << d.what;
        EXPECT_TRUE(
            t.world->log().contains("navigation: navmesh.bin is damaged (bad mesh tile); the mesh was built again "
                                    "(fivedays bake writes it anew)"))
            << d.what;
        EXPECT_TRUE(nav->tiles() == both) << d.what;
    }
    fs::remove_all(dir);
}

// A baked mesh is used only while it was made from the same static geometry and settings; a stale
// or damaged file is never used: the mesh is built again, with one log line.
TEST(NavBake, ABakedMeshIsUsedOnlyWhileItMatches) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("fivedays-navbake-" + std::to_string(::getpid()));
    fs::create_directories(dir / "House");
    testing_support::TestWorld t;
    auto* nav = t.world->system<Navigation>();
    nav->setBakedMeshFolder(dir);
    bool wall = false;  // a wall across the ground-floor doorways
    t.world->setSceneLoader([&](engine::World& w, const std::string&) {
        nav_test::buildHouse(w);
        if (wall) nav_test::box(w, nullptr, "Wall", Vec3(5.8f, 0, 0), Vec3(6.2f, 3, 12), false);
        return true;
    });
    const fs::path file = nav->bakedMeshFile("House");
    EXPECT_EQ(file, dir / "House" / "navmesh.bin");
    auto navLines = [&] {
        int n = 0;
        for (auto& l : t.world->log().recent()) n += l.rfind("navigation:", 0) == 0 ? 1 : 0;
        return n;
    };
    auto load = [&] {
        t.world->log().clearRecent();
        EXPECT_TRUE(t.world->loadSceneNow("House"));
        EXPECT_TRUE(nav->isBuilt());
    };
    NavPath open, built, baked;

    // No file yet: built quietly. Baked, it is used at the next load and gives the same paths.
    load();
    EXPECT_FALSE(nav->fromBakedMesh());
    EXPECT_EQ(navLines(), 0);
    nav->calculatePath(House::roomA, House::roomD, built);
    std::string error;
    ASSERT_TRUE(nav->bake(file, error)) << error;
    load();
    EXPECT_TRUE(nav->fromBakedMesh());
    EXPECT_EQ(navLines(), 0);
    nav->calculatePath(House::roomA, House::roomD, baked);
    EXPECT_EQ(baked.status, NavPathStatus::Complete);
    EXPECT_EQ(baked.corners, built.corners);

    // Stale: the geometry changed (a wall closes both ground-floor doorways), or the settings did.
    nav->calculatePath(House::roomA, House::roomB, open);
    EXPECT_TRUE(crossesWallAt(open, 0, 12));
    wall = true;
    load();
    EXPECT_FALSE(nav->fromBakedMesh());
    EXPECT_EQ(navLines(), 1);
    EXPECT_TRUE(
        t.world->log().contains("navigation: navmesh.bin was baked from other geometry or settings; the mesh "
                                "was built again (fivedays bake writes it anew)"));
    NavPath closed;
    nav->calculatePath(House::roomA, House::roomB, closed);
    EXPECT_FALSE(crossesWallAt(closed, 0, 12));
    wall = false;
    load();
    EXPECT_TRUE(nav->fromBakedMesh());
    engine::NavSettings s = nav->settings();
    s.agentRadius = 0.3f;
    nav->setSettings(s);
    load();
    EXPECT_FALSE(nav->fromBakedMesh());
    EXPECT_EQ(navLines(), 1);
    s.agentRadius = engine::NavSettings{}.agentRadius;
    nav->setSettings(s);

    // Damaged: cut short, a byte changed, or not a mesh at all.
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(good.size(), 100u);
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    for (const std::string& bytes : {good.substr(0, good.size() / 2), flipped, std::string("FDNAVMSH"), std::string(),
                                     std::string(good.size(), '\0')}) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        load();
        EXPECT_FALSE(nav->fromBakedMesh());
        EXPECT_EQ(navLines(), 1);
        auto& lines = t.world->log().recent();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("navigation: navmesh.bin is damaged (", 0) == 0;
        }));
        NavPath p;
        EXPECT_EQ(nav->calculatePath(House::roomA, House::roomD, p), NavPathStatus::Complete);
        EXPECT_EQ(p.corners, built.corners);
    }
    fs::remove_all(dir);
}
