#pragma once
// The house scene as the game loads it, with Hexla's brain switched on by the test (the day cycle
// does it on the first morning) and helpers to run it, knock props over and read her state.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/hexla/EnemyAIHexla.h"
#include "support/house_start.h"
#include "tests/support/fields.h"

namespace hexla_house {

using engine::GameObject;
using engine::Vec3;

struct HexlaHouse : ::testing::Test {
    app::Runtime rt;
    std::string settings;
    GameObject* hexla = nullptr;
    game::EnemyAIHexla* ai = nullptr;
    engine::NavMeshAgent* agent = nullptr;

    void SetUp() override {
        std::string error;
        settings =
            ::testing::TempDir() + std::to_string(::getpid()) + "-hexla-house-" + std::to_string(::getpid()) + ".json";
        ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 7, settings, error)) << error;
        ASSERT_TRUE(w().loadSceneNow("Scene"));
        for (auto& e : rt.project.lastErrors()) ADD_FAILURE() << e;
        hexla = w().find("HexlaParent");
        ASSERT_NE(hexla, nullptr);
        ai = hexla->getComponent<game::EnemyAIHexla>();
        agent = hexla->getComponent<engine::NavMeshAgent>();
        ASSERT_NE(ai, nullptr);
        ASSERT_NE(agent, nullptr);
        // The day cycle keeps the player in bed until the first morning and draws from the
        // world's chance on its set-up; the tests start awake, without it.
        testing_support::getUpAtOnce(w());
        // The house's random places draw as they start; her rounds then follow the seed alone.
        w().step(0.0f);
        w().random().seed(7);
    }

    void TearDown() override { std::remove(settings.c_str()); }

    engine::World& w() { return *rt.world; }
    engine::PhysicsWorld& physics() { return *w().system<engine::PhysicsWorld>(); }
    engine::Navigation& nav() { return *w().system<engine::Navigation>(); }
    GameObject* player() { return w().find("Player"); }

    // Frames of `frame` seconds; the fixed step stays 0.02 s.
    void run(float seconds, float frame = 0.02f) {
        int n = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < n; ++i) w().step(frame);
    }
    // Runs frames until `done` holds or `limit` seconds have passed; the seconds it took, or -1.
    template <class F>
    double runUntil(F done, float limit, float frame = 0.02f) {
        double t0 = w().time().time;
        while (w().time().time - t0 < limit) {
            w().step(frame);
            if (done()) return w().time().time - t0;
        }
        return -1;
    }
    void wake() {
        ai->setEnabled(true);
        w().step(0.02f);
    }
    // Puts her at `p` facing `yaw` degrees, standing.
    void putHexla(Vec3 p, float yaw) {
        agent->warp(p);
        hexla->transform().setRotation(engine::quatFromEuler(Vec3(0, yaw, 0)));
    }
    void putPlayer(Vec3 p, float yaw) {
        player()->transform().setPosition(p);
        player()->transform().setRotation(engine::quatFromEuler(Vec3(0, yaw, 0)));
    }
    // Where her agent goes: a waypoint, a marker, the player or a hiding place's stand point.
    engine::Transform* target() const {
        engine::GameObject* o = testing_support::fieldObject(*ai, "target");
        return o ? &o->transform() : nullptr;
    }
    std::string targetName() const { return target() ? target()->gameObject().name() : ""; }

    // A horizontal push that slides `prop` off the nearest edge of what it stands on (with no
    // wall that way), just fast enough to get past the edge against the friction; `only` picks
    // the way.
    // True for a prop that stands on the floor itself, not on furniture.
    bool standsOnFloor(GameObject* prop) {
        auto* body = prop->getComponent<engine::RigidBody>();
        engine::Collider* shape = body ? body->bodyCollider() : nullptr;
        if (!shape) return false;
        Vec3 lo, hi;
        shape->bounds(lo, hi);
        Vec3 p((lo.x + hi.x) / 2, lo.y, (lo.z + hi.z) / 2);
        for (auto& h : physics().raycastAll(p + Vec3(0, 0.05f, 0), Vec3(0, -1, 0), 0.2f))
            if (h.object->tag() == "golv" && h.object != prop) return true;
        return false;
    }
    // A floor-standing prop is tipped over by a push at its top, towards where there is most room.
    bool tip(GameObject* prop, engine::RigidBody* body) {
        Vec3 lo, hi;
        body->bodyCollider()->bounds(lo, hi);
        Vec3 c = (lo + hi) * 0.5f;
        const Vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
        float room = 0;
        Vec3 way(0);
        for (Vec3 d : dirs) {
            engine::RaycastHit hit;
            float free = physics().raycast(c, d, hit, 3.0f) ? engine::distance(hit.point, c) : 3.0f;
            if (free > room) room = free, way = d;
        }
        if (way == Vec3(0)) return false;
        body->addForceAtPosition(way * body->mass * 3.0f, Vec3(c.x, hi.y, c.z), engine::ForceMode::Impulse);
        return true;
    }
    bool knock(GameObject* prop, Vec3 only = Vec3(0)) {
        auto* body = prop->getComponent<engine::RigidBody>();
        if (!body) return false;
        if (standsOnFloor(prop)) return tip(prop, body);
        Vec3 side = prop->transform().position() + Vec3(0, 0.1f, 0);
        const Vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
        float best = 1e9f;
        Vec3 way(0);
        for (Vec3 d : dirs) {
            if (only != Vec3(0) && d != only) continue;
            for (float k = 0.05f; k < 1.2f; k += 0.05f) {
                engine::RaycastHit hit;
                if (physics().raycast(side + d * k, Vec3(0, -1, 0), hit, 0.4f)) continue;  // still over it
                if (k < best && !physics().raycast(side, d, hit, k + 0.6f)) best = k, way = d;
                break;
            }
        }
        if (way == Vec3(0)) return false;
        body->setVelocity(way * (std::sqrt(10 * best) + 0.8f) + Vec3(0, 0.3f, 0));
        return true;
    }
};

}  // namespace hexla_house
