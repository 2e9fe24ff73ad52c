#pragma once
// The house as shipped, for walks with the items: the game's set-up runs (so that an item layout
// is chosen from the stored "randomNR"), then the player is got up at once with Hexla left off.
// The player is walked by the driver, turned to look by a drag on the view (app::Aim) and the
// HUD's buttons are clicked by path, as an input script clicks them; the trace is kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/aim.h"
#include "app/driver.h"
#include "app/input_script.h"
#include "app/runtime.h"
#include "app/watch.h"
#include "engine/core/game_object.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/house/Openable.h"
#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"
#include "support/house_start.h"

namespace items_test {

struct House {
    app::Runtime rt;
    app::Watches watches;
    std::vector<nlohmann::json> trace;
    std::string failure;  // why the last walk or look did not end well
    static constexpr float kDt = 1.0f / 60.0f;

    // `layout` is the stored "randomNR" the set-up reads (1 to 5 give layouts 1 to 5).
    explicit House(int layout, std::vector<std::string> watched = {}, uint64_t seed = 1) {
        std::string settings =
            ::testing::TempDir() + std::to_string(::getpid()) + "-items-house-" + std::to_string(layout) + ".json";
        std::filesystem::remove(settings);
        std::ofstream(settings) << nlohmann::json{{"randomNR", layout}}.dump();
        std::string error;
        if (!rt.init(FIVEDAYS_ASSETS_DIR, seed, settings, error)) {
            ADD_FAILURE() << error;
            return;
        }
        rt.world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        for (auto& w : watched) watches.add(w);
        if (!rt.world->loadSceneNow("Scene")) {
            ADD_FAILURE() << "the house did not load";
            return;
        }
        watches.attach(w());
        // The set-up runs as the day controller starts; its morning is not waited for.
        step();
        if (auto* days = w().find("GameController")->getComponent("startNewDay")) days->stopAllRoutines();
        testing_support::getUpAtOnce(w());
        step();
    }

    engine::World& w() { return *rt.world; }
    engine::GameObject* player() { return w().find("Player"); }
    game::InventoryController* inventory() {
        return w().find("GameController")->getComponent<game::InventoryController>();
    }
    game::InteractionRay* ray() { return w().findObjectOfType<game::InteractionRay>(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            w().step(kDt);
            watches.check(w());
        }
    }
    // The centre of what the ray sees of an object.
    static engine::Vec3 centre(engine::GameObject& o) {
        auto* c = o.getComponent<engine::Collider>();
        if (!c) return o.transform().position();
        engine::Vec3 mn, mx;
        c->bounds(mn, mx);
        return (mn + mx) * 0.5f;
    }
    // A place on the floor where the player fits, that the navigation mesh reaches from where the
    // player stands, and from whose eye height the object is in plain view within the ray's
    // reach: the nearest of a ring of candidates around it.
    bool standPoint(engine::GameObject& target, engine::Vec3& out) {
        auto* physics = w().system<engine::PhysicsWorld>();
        auto* nav = w().system<engine::Navigation>();
        engine::GameObject* me = player();
        if (!physics || !nav || !me) return fail("no physics, navigation or player");
        engine::Vec3 at = centre(target);
        const uint32_t mask = ~(1u << 8);
        for (float r : {0.8f, 1.1f, 1.4f, 1.8f, 2.3f, 2.9f}) {
            for (int k = 0; k < 24; ++k) {
                float a = static_cast<float>(k) * 0.2618f;
                engine::Vec3 c{at.x + r * std::sin(a), at.y + 1.0f, at.z + r * std::cos(a)};
                engine::RaycastHit down;
                if (!physics->raycast(c, {0, -1, 0}, down, 4.0f, mask)) continue;
                if (!down.object->compareTag("golv") || down.normal.y < 0.9f) continue;
                engine::Vec3 feet = down.point;
                bool blocked = false;
                for (float h : {0.5f, 1.4f, 2.3f})
                    for (engine::Collider* o : physics->overlapSphere(feet + engine::Vec3(0, h, 0), 0.38f))
                        if (&o->gameObject() != me) blocked = true;
                if (blocked) continue;
                engine::Vec3 eye = feet + engine::Vec3(0, 2.166f, 0);
                engine::RaycastHit seen;
                engine::Vec3 d = at - eye;
                if (glm::length(d) > game::InteractionRay::kRayLength - 0.2f) continue;
                // The view turns down to 70 degrees at most: stay where a look of 60 does.
                if (-d.y > std::tan(1.047f) * std::hypot(d.x, d.z)) continue;
                if (!physics->raycast(eye, glm::normalize(d), seen, game::InteractionRay::kRayLength, mask) ||
                    seen.object != &target)
                    continue;
                engine::NavPath path;
                if (nav->calculatePath(me->transform().position(), feet, path) != engine::NavPathStatus::Complete ||
                    glm::distance(path.corners.back(), feet) > 0.3f)
                    continue;
                out = feet;
                return true;
            }
        }
        return fail("no place to stand and see " + target.path());
    }
    // Walks to a place from which the object is in view; true once there.
    bool walkTo(engine::GameObject& target, float radius = 0.3f, float timeout = 60) {
        // A door swinging carves the navigation mesh for its while: let the doors come to rest
        // (the walk presses the door button when it stalls, and may have swung one at its end).
        for (int i = 0; i < 180 && doorMoving(); ++i) step();
        engine::Vec3 stand;
        if (!standPoint(target, stand)) return false;
        return walkToPoint(stand, radius, timeout, target.name());
    }
    // Walks to a point; true once within `radius` of it.
    bool walkToPoint(engine::Vec3 point, float radius = 0.3f, float timeout = 60, const std::string& label = "point") {
        for (int i = 0; i < 180 && doorMoving(); ++i) step();
        app::Driver d(w());
        auto o = d.options();
        o.arriveRadius = radius;
        o.timeout = timeout;
        o.doorButton = app::Driver::kDoorButton;  // shut doors on the way are opened as a player would
        d.setOptions(o);
        if (!d.startAt(point, label)) return fail("no player to walk");
        while (d.state() == app::Driver::State::Driving) {
            step();
            d.frame(kDt);
        }
        return d.state() == app::Driver::State::Arrived || fail("walk to " + label + ": " + d.reason());
    }
    bool doorMoving() {
        for (auto* d : w().findObjectsOfType<game::Openable>())
            if (d->DoorMoving) return true;
        return false;
    }
    bool lookAt(engine::GameObject& target) {
        app::Aim a(w());
        a.start(target);
        while (a.state() == app::Aim::State::Turning) {
            step();
            a.frame(kDt);
        }
        step();  // the touch lifts
        return a.state() == app::Aim::State::Done || fail("look at " + target.name());
    }
    bool lookAtPoint(engine::Vec3 p) {
        app::Aim a(w());
        a.startAt(p, "point");
        while (a.state() == app::Aim::State::Turning) {
            step();
            a.frame(kDt);
        }
        step();
        return a.state() == app::Aim::State::Done || fail("look at a point");
    }
    // A click on a HUD object by path, as an input script makes it, and the frame that acts on it.
    void click(const std::string& path) {
        app::applyAction(w(), {{"action", "click"}, {"object", path}});
        step();
    }
    bool fail(const std::string& why) {
        failure = why;
        return false;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = w().findPath(path);
        return o && o->activeInHierarchy();
    }
    // The trace events of a kind, with a field equal to a value.
    std::vector<nlohmann::json> events(const std::string& kind, const std::string& key = "",
                                       const nlohmann::json& value = {}) const {
        std::vector<nlohmann::json> out;
        for (auto& e : trace)
            if (e["kind"] == kind && (key.empty() || (e.contains(key) && e[key] == value))) out.push_back(e);
        return out;
    }
};

}  // namespace items_test
