/*
 * Plays a scripted game from a JSON file of steps, one after another, through the player's input
 * and a few direct calls. The whole file is checked first, so a mistake in a late step stops the
 * run before anything is loaded. The player then gets begin() once and frame() after every game
 * frame: startStep() opens a step, frame() advances it, and finishStep() closes it and moves on or
 * ends the walk as failed. What a step keeps between frames sits in Live, made anew for each step.
 * The extension at the end links this to the command line, exit code and summary.
 */
#include "app/walkthrough.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/aim.h"
#include "app/args.h"
#include "app/driver.h"
#include "app/enable.h"
#include "app/run_options.h"
#include "app/sim.h"
#include "app/watch.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/loader.h"
#include "engine/services/settings.h"
#include "game/house/Openable.h"
#include "game/items/InteractionRay.h"

namespace app {

namespace {

// The four defaults are seconds of game time and apply where a step's own timeout is 0, which is
// how a step without "timeout" is stored.
constexpr double kDefaultDriveTimeout = 90;
constexpr double kDefaultLookTimeout = 6;
constexpr double kDefaultUntilTimeout = 60;
// Serves hold steps as well: it limits the wait for the button to show, not the time it is held.
constexpr double kDefaultPressTimeout = 1;
constexpr int kHoldFinger = 41;  // the id of the held press, apart from the desktop's keys
constexpr int kTapFinger = 42;   // and of a tap on the world
// Every layer but number 8. The rays for the floor, the line of sight and the view share this
// mask, so that a spot found by standPoint() is judged as the later look at the object will be.
constexpr uint32_t kRayMask = ~(1u << 8);
// A new kind must be added here too: the reader counts these keys to find a step's kind, lists
// them in its message and accepts them as known keys.
const char* const kStepKinds[] = {"drive", "look", "press",  "hold",    "wait",
                                  "until", "call", "enable", "disable", "tap"};

// False means "not a point" rather than an error: drive and tap then try the same value as an
// object name. `out` is written after all three numbers have passed, so a refused value leaves it
// alone.
bool readPoint(const nlohmann::json& j, engine::Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (auto& v : j)
        if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

// An absent key is fine and leaves `out` at its default, so a caller that requires the key must
// test for it as well. Zero is accepted here; callers that need a positive number check that
// themselves.
bool readSeconds(const nlohmann::json& j, const char* key, double& out, double max = 1e6) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return false;
    double v = j[key].get<double>();
    if (!std::isfinite(v) || v < 0 || v > max) return false;
    out = v;
    return true;
}

// The centre of what a ray sees of an object.
engine::Vec3 centreOf(engine::GameObject& o) {
    auto* c = o.getComponent<engine::Collider>();
    // Without a collider there is no extent to take the middle of, so the object's own position
    // has to do.
    if (!c) return o.transform().position();
    engine::Vec3 mn, mx;
    c->bounds(mn, mx);
    return (mn + mx) * 0.5f;
}

// The floor straight under `above` (a floor or the yard's gravel, level), with room for the
// player's capsule on it: nothing but the player in the way, nor, where `besides` is given, that
// object and the zones that only sense.
bool roomToStand(engine::PhysicsWorld& physics, engine::Vec3 above, engine::GameObject& me,
                 const engine::GameObject* besides, engine::Vec3& feet) {
    engine::RaycastHit down;
    // The ray is 4 m long. Both callers start it 1 m above the object, so floor down to 3 m below
    // the object is found.
    if (!physics.raycast(above, {0, -1, 0}, down, 4.0f, kRayMask)) return false;
    // A normal with y of at least 0.9 allows a slope of about 25 degrees (acos 0.9); a wall or a
    // steep side is refused even when its tag fits.
    if (!(down.object->compareTag("golv") || down.object->compareTag("grus")) || down.normal.y < 0.9f) return false;
    // Written before the room is tested, so `feet` means something to the caller only when the
    // result is true.
    feet = down.point;
    // Three spheres of radius 0.38 stand in for the body: together they reach from 0.12 m to 2.68
    // m above the floor. The gap at the bottom keeps the floor itself from counting as an
    // obstacle.
    for (float h : {0.5f, 1.4f, 2.3f})
        for (engine::Collider* o : physics.overlapSphere(feet + engine::Vec3(0, h, 0), 0.38f)) {
            if (&o->gameObject() == &me) continue;
            if (besides && (&o->gameObject() == besides || o->isTrigger)) continue;
            return false;
        }
    return true;
}

// The navigation mesh leads the whole way from `from` to the feet.
bool walkReaches(engine::Navigation& nav, engine::Vec3 from, engine::Vec3 feet) {
    engine::NavPath path;
    // The order matters: the last corner is read only once the path is known to be complete. The
    // 0.3 m check then refuses a path whose end lies away from the spot that was asked for.
    return nav.calculatePath(from, feet, path) == engine::NavPathStatus::Complete &&
           glm::distance(path.corners.back(), feet) <= 0.3f;
}

// Where a player would stand to reach an object: a free spot of floor that the navigation mesh
// reaches from where the player is, from whose eye the object is in plain view within the
// interaction ray's reach, without looking down steeply; the nearest of rings around it.
bool standPoint(engine::World& w, engine::GameObject& me, engine::GameObject& target, engine::Vec3& out) {
    auto* physics = w.system<engine::PhysicsWorld>();
    auto* nav = w.system<engine::Navigation>();
    if (!physics || !nav) return false;
    engine::Vec3 at = centreOf(target);
    // Rings go from near to far and the first spot that passes every test wins, so the result is
    // on the nearest usable ring, though not always on the player's side of the object.
    for (float r : {0.8f, 1.1f, 1.4f, 1.8f, 2.3f, 2.9f}) {
        for (int k = 0; k < 24; ++k) {
            // 0.2618 radians is 15 degrees, so 24 steps go once round the ring.
            float a = static_cast<float>(k) * 0.2618f;
            engine::Vec3 c{at.x + r * std::sin(a), at.y + 1.0f, at.z + r * std::cos(a)};
            engine::Vec3 feet;
            if (!roomToStand(*physics, c, me, nullptr, feet)) continue;
            // The eye is taken to be 2.166 m above the feet; the distance, the steepness and the
            // line of sight are all measured from there.
            engine::Vec3 eye = feet + engine::Vec3(0, 2.166f, 0);
            engine::Vec3 d = at - eye;
            // Stays 0.2 m inside the ray's length, because the driver may stop a little away from
            // the exact spot.
            if (glm::length(d) > game::InteractionRay::kRayLength - 0.2f) continue;
            // 1.047 radians is 60 degrees, the steepest look down allowed. For an object centred
            // 0.2 m above the floor the drop is 1.966 m, so the spot must be at least 1.966 /
            // 1.732 = 1.14 m away: the rings at 0.8 and 1.1 fail and 1.4 is the first that can
            // pass.
            if (-d.y > std::tan(1.047f) * std::hypot(d.x, d.z)) continue;
            engine::RaycastHit seen;
            // The first thing hit must be the target object itself; a hit on its child or parent
            // does not count, just as in the check that ends a look step.
            if (!physics->raycast(eye, glm::normalize(d), seen, game::InteractionRay::kRayLength, kRayMask) ||
                seen.object != &target)
                continue;
            // The path search comes last, so it runs just for spots that have passed all the other
            // tests.
            if (!walkReaches(*nav, me.transform().position(), feet)) continue;
            out = feet;
            return true;
        }
    }
    return false;
}

// A place on the floor `distance` metres from the object, on the player's side of it where the
// floor there is clear and the walk reaches it, else the nearest such place around it: a player
// stepping up to a thing on the floor until it lies a stride ahead.
bool pointBefore(engine::World& w, engine::GameObject& me, engine::GameObject& target, float distance,
                 engine::Vec3& out) {
    auto* physics = w.system<engine::PhysicsWorld>();
    auto* nav = w.system<engine::Navigation>();
    if (!physics || !nav) return false;
    // Measures from the object's own position, not from the middle of its collider as standPoint()
    // does.
    engine::Vec3 at = target.transform().position(), from = me.transform().position();
    // The angle is taken as atan2(x, z) to match the sin for x and cos for z below. A player 3 m
    // away along +x gives 90 degrees, so the first spot tried lies on the +x side, towards the
    // player.
    const float facing = std::atan2(from.x - at.x, from.z - at.z);
    for (int k = 0; k < 24; ++k) {
        // 0, +15, -15, +30, -30 ... degrees from the player's side.
        float a = facing + static_cast<float>((k + 1) / 2) * ((k % 2) ? 0.2618f : -0.2618f);
        engine::Vec3 c{at.x + distance * std::sin(a), at.y + 1.0f, at.z + distance * std::cos(a)};
        engine::Vec3 feet;
        // The target is passed as the object to overlook: at a small distance the body may overlap
        // it, and that must not rule the spot out.
        if (!roomToStand(*physics, c, me, &target, feet) || !walkReaches(*nav, from, feet)) continue;
        out = feet;
        return true;
    }
    return false;
}

// A call step's "PATH.Component.method", split at its last two dots; not ok where a part is empty.
struct Call {
    std::string path, component, method;
    bool ok = false;
};
Call splitCall(const std::string& target) {
    Call c;
    size_t m = target.rfind('.');
    // The guard for m == 0 is needed because m - 1 would wrap round to the largest size_t and the
    // search would find the same dot again.
    size_t d = m == std::string::npos || m == 0 ? std::string::npos : target.rfind('.', m - 1);
    // Refuses fewer than two dots, an empty path (d == 0), an empty component (two dots side by
    // side) and an empty method (a dot at the end).
    if (d == std::string::npos || d == 0 || m == d + 1 || m + 1 == target.size()) return c;
    // "House/Door.Openable.open" gives "House/Door", "Openable" and "open". Further dots stay in
    // the path: "A.b.C.d" gives "A.b", "C" and "d".
    c = {target.substr(0, d), target.substr(d + 1, m - d - 1), target.substr(m + 1), true};
    return c;
}

// One moving door anywhere in the world is enough, whether or not it is near the walk.
bool doorMoving(engine::World& w) {
    for (auto* d : w.findObjectsOfType<game::Openable>())
        if (d->DoorMoving) return true;
    return false;
}

// An object by name, or by its path when the name is shared ("Openables/VitrinDoorVRR/Door").
engine::GameObject* findTarget(engine::World& w, const std::string& name) {
    engine::GameObject* o = name.find('/') == std::string::npos ? w.find(name) : w.findPath(name);
    // An inactive object is treated as missing, so a step that names one fails instead of aiming
    // at something that is not there for the player.
    return o && o->activeInHierarchy() ? o : nullptr;
}

// Takes a full path, unlike findTarget(), which also accepts a bare name.
bool shown(engine::World& w, const std::string& path) {
    engine::GameObject* o = w.findPath(path);
    return o && o->activeInHierarchy();
}

// What the player's view rests on within the interaction ray's reach, or within `reach` metres.
engine::GameObject* inViewObject(engine::World& w, double reach = 0) {
    auto* physics = w.system<engine::PhysicsWorld>();
    engine::GameObject* cam = w.find("Main Camera");
    if (!physics || !cam) return nullptr;
    engine::RaycastHit hit;
    engine::Transform& t = cam->transform();
    // A reach of 0 means "not given" and falls back to the length of the game's own interaction
    // ray.
    float length = reach > 0 ? static_cast<float>(reach) : game::InteractionRay::kRayLength;
    if (!physics->raycast(t.position(), t.forward(), hit, length, kRayMask)) return nullptr;
    return hit.object;
}

// Whether the player's capsule overlaps a collider of the object (or of its children), triggers
// included.
bool touches(engine::World& w, engine::GameObject* target) {
    auto* physics = w.system<engine::PhysicsWorld>();
    engine::GameObject* player = w.find("Player");
    auto* body = player ? player->getComponent<engine::CharacterController>() : nullptr;
    if (!physics || !body || !target) return false;
    engine::Vec3 mn, mx;
    body->bounds(mn, mx);
    float r = body->radius;
    // Spheres of the body's radius are stacked one radius apart from bottom to top. A body 2 m
    // high with radius 0.5 gets centres at 0.5, 1.0 and 1.5 m; the extra 1e-3 keeps rounding from
    // dropping the topmost one.
    for (float y = mn.y + r; y <= mx.y - r + 1e-3f; y += r)
        for (engine::Collider* c :
             physics->overlapSphere({(mn.x + mx.x) / 2, y, (mn.z + mx.z) / 2}, r, engine::kAllLayers, true))
            for (engine::GameObject* o = &c->gameObject(); o; o = o->parent())
                if (o == target) return true;
    return false;
}

// The same for a message: the object and its tag.
std::string inView(engine::World& w, double reach = 0) {
    engine::GameObject* o = inViewObject(w, reach);
    return o ? o->path() + " (tag \"" + o->tag() + "\")" : "nothing";
}

}  // namespace

// The text goes into the trace and into failure messages. A drive must keep starting with "drive
// to ", since frame() cuts exactly that prefix off to get the driver's label.
std::string WalkStep::describe() const {
    std::ostringstream s;
    switch (kind) {
        case Kind::Drive:
            if (point)
                s << "drive to " << point->x << "," << point->y << "," << point->z;
            else
                s << "drive to " << target;
            // Zero stands for "not given", so nothing is added for a plain drive.
            if (before > 0) s << ", " << before << " m before it";
            break;
        case Kind::Look:
            s << "look at " << target;
            break;
        case Kind::Press:
            s << "press " << target;
            break;
        case Kind::Hold:
            s << "hold " << target << " for " << seconds << " s";
            break;
        case Kind::Wait:
            s << "wait " << seconds << " s";
            break;
        case Kind::Until:
            s << "until " << target << " is "
              << (compare == Compare::Above   ? "above "
                  : compare == Compare::Below ? "below "
                  : compare == Compare::Among ? "one of "
                                              : "")
              << value.dump();
            break;
        case Kind::Call:
            s << "call " << target;
            break;
        case Kind::Enable:
            s << "enable " << target;
            break;
        case Kind::Disable:
            s << "disable " << target;
            break;
        case Kind::Tap:
            if (point)
                s << "tap " << point->x << "," << point->y << "," << point->z;
            else
                s << "tap " << target;
            break;
    }
    if (!note.empty()) s << " (" << note << ")";
    return s.str();
}

// Everything is gathered in a local Walkthrough and moved to `out` at the very end, so a refused
// file leaves `out` as it was. The first mistake ends the reading, with the file's path in front
// of the message.
bool readWalkthrough(const std::string& path, Walkthrough& out, std::string& error) {
    // Read as every file from outside is: a regular file within its cap, never a pipe or a
    // device, and not nested too deep.
    nlohmann::json j;
    if (!engine::readJsonFile(path, j, error)) return false;
    if (!j.is_object()) return error = path + ": not a walkthrough (a JSON object of settings and steps)", false;
    // The comma expression stores the message and yields false, so a check can report and leave
    // with one `return bad(...)`.
    auto bad = [&](const std::string& what) { return error = path + ": " + what, false; };
    // "comment" is accepted but not read: it is room for a remark in the file. Any other key is
    // refused, so a misspelt one cannot pass unnoticed.
    static const char* kKeys[] = {"settings", "seed", "off", "awake", "watch", "seconds", "steps", "comment"};
    for (auto& [key, v] : j.items()) {
        bool known = false;
        for (const char* k : kKeys) known = known || key == k;
        if (!known) return bad("unknown key \"" + key + "\"");
    }
    Walkthrough wt;
    if (j.contains("settings")) {
        if (!j["settings"].is_object()) return bad("\"settings\" must map keys to whole numbers");
        for (auto& [key, v] : j["settings"].items()) {
            // The value is read in 64 bits and compared with the 32-bit limits before it is
            // narrowed to int; 3000000000 is refused rather than turned into a negative setting.
            if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX)
                return bad("setting \"" + key + "\" must be a whole number");
            wt.settings[key] = v.get<int>();
        }
    }
    if (j.contains("seed")) {
        // Up to 2^53 a double holds every whole number exactly, so a seed in this range keeps its
        // value even where JSON numbers are handled as doubles.
        if (!j["seed"].is_number_integer() || j["seed"].get<long long>() < 0 ||
            j["seed"].get<long long>() > (1LL << 53))
            return bad("\"seed\" must be a whole number of 0 or more");
        wt.seed = static_cast<long>(j["seed"].get<long long>());
    }
    // An absent list is fine and stays empty. Entries may already have been added when a bad one
    // is met, which does no harm because the caller then drops the whole `wt`.
    auto strings = [&](const char* key, std::vector<std::string>& to) {
        if (!j.contains(key)) return true;
        if (!j[key].is_array()) return false;
        for (auto& v : j[key]) {
            if (!v.is_string() || v.get<std::string>().empty()) return false;
            to.push_back(v.get<std::string>());
        }
        return true;
    };
    if (!strings("off", wt.off)) return bad("\"off\" must be a list of object or component paths");
    if (!strings("watch", wt.watch)) return bad("\"watch\" must be a list of watched paths");
    if (j.contains("awake")) {
        if (!j["awake"].is_boolean()) return bad("\"awake\" must be true or false");
        wt.awake = j["awake"].get<bool>();
    }
    // readSeconds() lets 0 through, so the test for a positive value is made here, on the default
    // as well when the key is absent.
    if (!readSeconds(j, "seconds", wt.seconds) || wt.seconds <= 0) return bad("\"seconds\" must be a positive number");
    if (!j.contains("steps") || !j["steps"].is_array() || j["steps"].empty())
        return bad("needs \"steps\", a list of one step or more");
    // Raised at the top of the loop, so messages count from 1, as the trace and the failure
    // reasons do.
    int n = 0;
    for (auto& s : j["steps"]) {
        ++n;
        auto badStep = [&](const std::string& what) { return bad("step " + std::to_string(n) + ": " + what); };
        if (!s.is_object()) return badStep("not a JSON object");
        WalkStep step;
        int kinds = 0;
        // A step's kind is given by which key it has, so there must be exactly one: {"press": "A",
        // "wait": 1} counts 2 and is refused, and so is a step with nothing but a note.
        for (const char* k : kStepKinds) kinds += s.contains(k) ? 1 : 0;
        if (kinds != 1) {
            std::string kindsText;
            for (const char* k : kStepKinds) kindsText += (kindsText.empty() ? "" : ", ") + std::string(k);
            return badStep("needs exactly one of " + kindsText);
        }
        // Call it just for a key that is present: indexing a non-const JSON object with an absent
        // key inserts that key as null, and the step would change while it is being checked.
        auto name = [&](const char* key) { return s[key].is_string() && !s[key].get<std::string>().empty(); };
        if (s.contains("drive")) {
            step.kind = WalkStep::Kind::Drive;
            engine::Vec3 p;
            // A point is tried first. A list that is not three finite numbers is no name either,
            // so it ends in the message below.
            if (readPoint(s["drive"], p))
                step.point = p;
            else if (name("drive"))
                step.target = s["drive"].get<std::string>();
            else
                return badStep("\"drive\" needs an object name or a point [x, y, z]");
            // The two flags share one check; the first letter then picks the field, 'o' for onto
            // and anything else for straight. A further flag would need a different choice there.
            for (const char* flag : {"onto", "straight"}) {
                if (!s.contains(flag)) continue;
                if (!s[flag].is_boolean()) return badStep(std::string("\"") + flag + "\" must be true or false");
                (flag[0] == 'o' ? step.onto : step.straight) = s[flag].get<bool>();
            }
            // Tested after the loop, on the value and not the key: "onto": false beside a point is
            // allowed.
            if (step.onto && step.point) return badStep("\"onto\" needs a drive to an object");
            if (s.contains("before")) {
                // Zero must be refused, since a stored 0 means that "before" was not given and
                // would turn the step into an ordinary drive.
                if (!s["before"].is_number() || s["before"].get<double>() <= 0 || s["before"].get<double>() > 5)
                    return badStep("\"before\" must be metres, above 0 and up to 5");
                // The distance is measured from an object, and "onto" asks to stand in it, so
                // neither goes together with "before".
                if (step.point || step.onto) return badStep("\"before\" needs a drive to an object, not onto it");
                step.before = s["before"].get<double>();
            }
        } else if (s.contains("tap")) {
            step.kind = WalkStep::Kind::Tap;
            engine::Vec3 p;
            if (readPoint(s["tap"], p))
                step.point = p;
            else if (name("tap"))
                step.target = s["tap"].get<std::string>();
            else
                return badStep("\"tap\" needs an object name or a point [x, y, z]");
        } else if (s.contains("look")) {
            step.kind = WalkStep::Kind::Look;
            if (!name("look")) return badStep("\"look\" needs an object name");
            step.target = s["look"].get<std::string>();
            // Borrows the reader for seconds with a limit of 1000, here in metres. An explicit 0
            // is refused because 0 later selects the interaction ray's length.
            if (!readSeconds(s, "reach", step.reach, 1000) || (s.contains("reach") && step.reach <= 0))
                return badStep("\"reach\" must be a positive number of metres");
        } else if (s.contains("press")) {
            step.kind = WalkStep::Kind::Press;
            if (!name("press")) return badStep("\"press\" needs a HUD path");
            step.target = s["press"].get<std::string>();
        } else if (s.contains("hold")) {
            step.kind = WalkStep::Kind::Hold;
            if (!name("hold")) return badStep("\"hold\" needs a HUD path");
            step.target = s["hold"].get<std::string>();
            // The key is tested separately because readSeconds() also succeeds when it is absent.
            // Zero is allowed: the press is then let go at the next frame.
            if (!s.contains("seconds") || !readSeconds(s, "seconds", step.seconds))
                return badStep("\"hold\" needs \"seconds\", zero or more");
        } else if (s.contains("wait")) {
            step.kind = WalkStep::Kind::Wait;
            if (!readSeconds(s, "wait", step.seconds)) return badStep("\"wait\" needs seconds, zero or more");
        } else if (s.contains("enable") || s.contains("disable")) {
            const bool on = s.contains("enable");
            const char* key = on ? "enable" : "disable";
            step.kind = on ? WalkStep::Kind::Enable : WalkStep::Kind::Disable;
            if (!name(key)) return badStep(std::string("\"") + key + "\" needs an object or component path");
            step.target = s[key].get<std::string>();
        } else if (s.contains("call")) {
            step.kind = WalkStep::Kind::Call;
            if (!name("call")) return badStep("\"call\" needs PATH.Component.method");
            step.target = s["call"].get<std::string>();
            // Checking the split here lets startStep() split the same text again without testing
            // `ok`.
            if (!splitCall(step.target).ok) return badStep("\"call\" needs PATH.Component.method");
        } else {
            // The count above has ruled out everything else, so this must be "until". A new kind
            // needs its own branch before this one, or it would be read as an until step.
            step.kind = WalkStep::Kind::Until;
            if (!name("until")) return badStep("\"until\" needs a watched path");
            step.target = s["until"].get<std::string>();
            // A throwaway watch list, used to have the path checked now, so that a badly written
            // one is reported with its step number instead of timing out during the run.
            Watches probe;
            std::string why;
            if (!probe.add(step.target, &why)) return badStep(why);
            // Each bool counts as 0 or 1, so the sum is the number of conditions given.
            const int given = s.contains("value") + s.contains("above") + s.contains("below") + s.contains("among");
            if (given != 1) return badStep("\"until\" needs one of \"value\", \"above\", \"below\" and \"among\"");
            if (s.contains("value")) {
                // No type is asked for: whatever JSON value stands here is later compared for
                // equality with what the watch reads.
                step.value = s["value"];
            } else if (s.contains("among")) {
                step.value = s["among"];
                if (!step.value.is_array() || step.value.empty())
                    return badStep("\"among\" needs a list of one value or more");
                step.compare = WalkStep::Compare::Among;
            } else {
                const bool above = s.contains("above");
                step.value = s[above ? "above" : "below"];
                if (!step.value.is_number())
                    return badStep(std::string("\"") + (above ? "above" : "below") + "\" needs a number");
                step.compare = above ? WalkStep::Compare::Above : WalkStep::Compare::Below;
            }
        }
        // A written 0 is refused, because 0 is how "no timeout given" is stored and would silently
        // choose the kind's default.
        if (!readSeconds(s, "timeout", step.timeout) || (s.contains("timeout") && step.timeout <= 0))
            return badStep("\"timeout\" must be a positive number of seconds");
        if (s.contains("note")) {
            if (!s["note"].is_string()) return badStep("\"note\" must be a text");
            step.note = s["note"].get<std::string>();
        }
        // Comes after the kind is settled, since "reach" is known for a look alone and "among" for
        // an until alone. A new option must be added here as well, or steps that use it are
        // refused.
        for (auto& [key, v] : s.items()) {
            bool known = false;
            for (const char* k : kStepKinds) known = known || key == k;
            for (const char* k :
                 {"value", "above", "below", "seconds", "timeout", "note", "onto", "straight", "before"})
                known = known || key == k;
            known = known || (key == "reach" && step.kind == WalkStep::Kind::Look);
            known = known || (key == "among" && step.kind == WalkStep::Kind::Until);
            if (!known) return badStep("unknown key \"" + key + "\"");
        }
        wt.steps.push_back(std::move(step));
    }
    out = std::move(wt);
    return true;
}

// What the step in progress holds: its driver or aim, its press.
struct WalkthroughPlayer::Live {
    std::unique_ptr<Driver> driver;
    std::unique_ptr<Aim> aim;
    bool holding = false;
    bool lifted = false;  // the look's finger is up: one frame after the aim is done
    bool pressed = false;
    // The game time at which the button was pressed; a hold counts from here and not from the
    // start of the step.
    double pressedAt = 0;
    bool tapDown = false;
    // Kept so that the finger lifts at the same pixel where it came down, even if the camera has
    // moved in between.
    engine::Vec2 tapAt{0};
    // The object that a look must come to rest on, or that a drive with "onto" must touch. Both
    // readers allow for null.
    engine::Ref<engine::GameObject> lookAt;
    // The places a look tries in turn, centre first; `spot` is the index of the current one.
    std::vector<engine::Vec3> spots;
    size_t spot = 0;
};

// The timeout is given to every spot anew, not to the step as a whole: with the default, a look
// with nine spots allows 6 s for each. `spot` must be a valid index into the list, which the
// callers check.
void WalkthroughPlayer::aimAt(size_t spot) {
    const WalkStep& s = wt_.steps[index_];
    live_->spot = spot;
    live_->lifted = false;
    live_->aim = std::make_unique<Aim>(w_);
    live_->aim->timeout = static_cast<float>(s.timeout > 0 ? s.timeout : kDefaultLookTimeout);
    live_->aim->startAt(live_->spots[spot], s.target);
}

// The walkthrough is taken by value because playing it changes it: an enable step removes its
// entry from the list of things held off.
WalkthroughPlayer::WalkthroughPlayer(engine::World& w, Walkthrough wt) : w_(w), wt_(std::move(wt)) {}
// Defined here, below Live, because destroying an object through std::unique_ptr needs its
// complete type.
WalkthroughPlayer::~WalkthroughPlayer() = default;

// begin() passes a string and stops the run on a wrong entry; frame() repeats the same work with
// null and ignores the result.
bool WalkthroughPlayer::holdOff(std::string* error) {
    for (auto& what : wt_.off) {
        // Held off: switched off again whenever something switches it on (the day's get-up
        // switches Hexla's brain on).
        std::string why;
        if (!switchOnOff(w_, what, false, why)) {
            if (error) *error = "walkthrough: \"off\" " + what + ": " + why.substr(why.find(':') + 2);
            return false;
        }
    }
    return true;
}

// Must run after the scene is loaded and before the first frame(), so that the settings and the
// switched-off things are in place when the first step starts.
bool WalkthroughPlayer::begin(std::string& error) {
    for (auto& [key, value] : wt_.settings) w_.settings().setInt(key, value);
    return holdOff(&error);
}

// Describes the step at index_, so it has to be called before index_ moves on. The index in the
// trace counts from 1.
void WalkthroughPlayer::emit(const std::string& state, const std::string& reason) {
    nlohmann::json e = {{"index", index_ + 1}, {"step", wt_.steps[index_].describe()}, {"state", state}};
    if (!reason.empty()) e["reason"] = reason;
    w_.trace().emit("step", e);
}

// Enable, disable and call are over within this function, and a look can fail here too.
// finishStep() may therefore have changed state_ or started_ and dropped live_ by the time it
// returns.
void WalkthroughPlayer::startStep() {
    started_ = true;
    stepStart_ = w_.time().time;
    live_ = std::make_unique<Live>();
    emit("start");
    const WalkStep& s = wt_.steps[index_];
    switch (s.kind) {
        case WalkStep::Kind::Enable:
        case WalkStep::Kind::Disable: {
            // A disable acts once and does not join the list held off, so the game may switch the
            // thing on again later. An enable takes its target off that list, or the next frame's
            // holdOff() would undo it.
            const bool on = s.kind == WalkStep::Kind::Enable;
            // Switched on, it is held off no longer.
            if (on) wt_.off.erase(std::remove(wt_.off.begin(), wt_.off.end(), s.target), wt_.off.end());
            std::string why;
            if (!switchOnOff(w_, s.target, on, why)) return finishStep(false, why.substr(why.find(':') + 2));
            return finishStep(true);
        }
        case WalkStep::Kind::Call: {
            // The component is asked for by name on the object at that path, with no test for
            // being active: a call can reach an object that a look or drive would report as
            // missing.
            const Call call = splitCall(s.target);
            engine::GameObject* o = w_.findPath(call.path);
            engine::Component* comp = o ? o->getComponent(call.component) : nullptr;
            if (!comp) return finishStep(false, o ? "no such component on that object" : "no object at that path");
            if (!comp->call(call.method)) return finishStep(false, "the class has no such method");
            return finishStep(true);
        }
        case WalkStep::Kind::Look: {
            engine::GameObject* o = findTarget(w_, s.target);
            if (!o) return finishStep(false, "no active object of that name");
            // The middle of what the ray can hit first; if something else is in the way there,
            // other spots across the object, as a player moves the view until the prompt shows.
            live_->lookAt = o;
            // The centre is tried first; an object without a collider has no other spot.
            live_->spots = {centreOf(*o)};
            if (auto* c = o->getComponent<engine::Collider>()) {
                engine::Vec3 mn, mx;
                c->bounds(mn, mx);
                // Half is 0.3 of the full size, so the extra spots lie well inside the box. A box
                // from x = 0 to x = 1 gives 0.2 and 0.8.
                engine::Vec3 mid = (mn + mx) * 0.5f, half = (mx - mn) * 0.3f;
                // The three low bits of i choose the side on each axis, so 0 to 7 gives all eight
                // corners: i = 5 (binary 101) is +x, -y, +z.
                for (int i = 0; i < 8; ++i)
                    live_->spots.push_back(mid + engine::Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                              (i & 4) ? half.z : -half.z));
            }
            aimAt(0);
            break;
        }
        // The other kinds need the clock or the state of the world and do their work in frame(),
        // which goes on with them in this same call.
        default:
            break;
    }
}

// The one way out of a step, in success or failure. A held button is released and the driver
// stopped before live_ is dropped, since afterwards nothing would remember that they were in use.
void WalkthroughPlayer::finishStep(bool ok, const std::string& reason) {
    if (live_ && live_->holding) w_.input().releaseObject(kHoldFinger);
    if (live_ && live_->driver) live_->driver->stop();
    live_.reset();
    if (!ok) {
        emit("failed", reason);
        // On failure index_ stays where it is and state_ leaves Running, so frame() does nothing
        // more and the later steps are not tried.
        endedAt_ = w_.time().time;
        reason_ = "step " + std::to_string(index_ + 1) + " (" + wt_.steps[index_].describe() + "): " + reason;
        state_ = State::Failed;
        return;
    }
    emit("done");
    endedAt_ = w_.time().time;
    // The next step starts at the next call of frame(), so even a step that is done at once takes
    // a frame of its own. After the last step index_ equals the number of steps and must not be
    // used to look one up.
    started_ = false;
    if (++index_ >= wt_.steps.size()) state_ = State::Done;
}

void WalkthroughPlayer::frame(float dt) {
    // Also guards the lookup below: once the walk is done, index_ lies past the last step.
    if (state_ != State::Running) return;
    // Comes before the step's own work, so that an enable step in this frame has the last word.
    holdOff(nullptr);
    if (!started_) {
        startStep();
        // Two ways for a step to be over already: it failed or was the last one (state_ is not
        // Running), or it was done at once (started_ is false again). In both cases live_ is gone.
        if (state_ != State::Running || !started_) return;
    }
    const WalkStep& s = wt_.steps[index_];
    double elapsed = w_.time().time - stepStart_;
    switch (s.kind) {
        case WalkStep::Kind::Press:
        case WalkStep::Kind::Hold: {
            // A thumb waits for the button to show (the prompt follows the view a frame later).
            if (!live_->pressed) {
                // The limit applies just while the button is hidden; once it shows, it is pressed
                // in the same call.
                if (!shown(w_, s.target)) {
                    if (elapsed > (s.timeout > 0 ? s.timeout : kDefaultPressTimeout))
                        finishStep(false, "not shown; the view rests on " + inView(w_));
                    return;
                }
                // From here on the step no longer asks whether the button is shown: a prompt that
                // vanishes when pressed does not fail it.
                live_->pressed = true;
                live_->pressedAt = w_.time().time;
                if (s.kind == WalkStep::Kind::Press) {
                    w_.input().clickObject(s.target);
                } else {
                    w_.input().pressObject(kHoldFinger, s.target);
                    // Lets finishStep() know that there is a finger to release; a click needs no
                    // release from here.
                    live_->holding = true;
                }
                return;
            }
            // The click is taken by the frame after the one that queued it.
            double held = w_.time().time - live_->pressedAt;
            // The 1e-9 forgives rounding in the summed frame times: a hold of 2 s ends at
            // 1.9999999999 and not a frame later. If the button took 0.5 s to appear, the step
            // lasts about 2.5 s.
            if (s.kind == WalkStep::Kind::Press || held + 1e-9 >= s.seconds) finishStep(true);
            return;
        }
        case WalkStep::Kind::Wait:
            // Uses the same allowance for rounding; a wait of 0 is over in the frame that starts
            // it.
            if (elapsed + 1e-9 >= s.seconds) finishStep(true);
            return;
        case WalkStep::Kind::Tap: {
            // The finger comes down between two frames, so that the next one sees the touch begin,
            // and lifts after it.
            if (live_->tapDown) {
                // This is the second call for this step: the game has run one frame with the
                // finger down.
                w_.input().touchUp(kTapFinger, live_->tapAt);
                return finishStep(true);
            }
            engine::Vec3 at;
            if (s.point) {
                at = *s.point;
            } else {
                engine::GameObject* o = findTarget(w_, s.target);
                if (!o) return finishStep(false, "no active object of that name");
                at = centreOf(*o);
            }
            // The camera is looked up when the finger comes down, so the tap follows whichever one
            // is the main camera at that moment.
            engine::Camera* cam = engine::Camera::main(w_);
            if (!cam) return finishStep(false, "no camera shows the world");
            engine::Vec3 p = cam->worldToScreenPoint(at);
            const float width = static_cast<float>(w_.input().screenWidth());
            const float height = static_cast<float>(w_.input().screenHeight());
            // Refuses a point behind the camera or nearer than its near plane, then one outside
            // the picture. Right and top edges are excluded: at a width of 1280, x = 1279.9 passes
            // and 1280 does not.
            if (p.z <= cam->nearClip || p.x < 0 || p.y < 0 || p.x >= width || p.y >= height)
                return finishStep(false, "not on the screen");
            live_->tapAt = {p.x, p.y};
            live_->tapDown = true;
            w_.input().touchDown(kTapFinger, live_->tapAt);
            return;
        }
        case WalkStep::Kind::Call:
        case WalkStep::Kind::Enable:
        case WalkStep::Kind::Disable:
            return;  // done as it started
        case WalkStep::Kind::Until: {
            // Read anew in every frame, the starting one included, so a condition that already
            // holds ends the step at once.
            nlohmann::json v = Watches::read(w_, s.target);
            bool held = false;
            switch (s.compare) {
                case WalkStep::Compare::Equal:
                    held = v == s.value;
                    break;
                case WalkStep::Compare::Among:
                    // Among holds when any entry of the list equals the value; the entries may be
                    // of different types.
                    held = std::find(s.value.begin(), s.value.end(), v) != s.value.end();
                    break;
                case WalkStep::Compare::Above:
                case WalkStep::Compare::Below:
                    // A value that is not a number, such as null, never satisfies above or below,
                    // and the type test has to come before get<double>(). Both are strict: with
                    // "above": 3, a value of 3 keeps waiting.
                    held = v.is_number() &&
                           (s.compare == WalkStep::Compare::Above ? v.get<double>() > s.value.get<double>()
                                                                  : v.get<double>() < s.value.get<double>());
                    break;
            }
            // Tested before the timeout, so a value that arrives in the very frame the time runs
            // out still counts.
            if (held) return finishStep(true);
            if (elapsed > (s.timeout > 0 ? s.timeout : kDefaultUntilTimeout))
                finishStep(false, "timeout: the value is " + v.dump());
            return;
        }
        case WalkStep::Kind::Look: {
            Aim& a = *live_->aim;
            // While the view is turning, this step does nothing but pass the frame on to the aim.
            if (a.state() == Aim::State::Turning) {
                a.frame(dt);
                return;
            }
            if (a.state() == Aim::State::GaveUp) {
                // A spot the view cannot turn to (one straight below the feet): the next one.
                if (live_->spot + 1 < live_->spots.size()) return aimAt(live_->spot + 1);
                return finishStep(false, "the view did not come to rest on it");
            }
            // The finger lifts in the frame after the turn ends.
            if (!live_->lifted) {
                live_->lifted = true;
                return;
            }
            engine::GameObject* seen = inViewObject(w_, s.reach);
            // The view must rest on the object itself, not on a child. `seen` is tested first, or
            // a view on nothing would match a target that is gone, as both would be null.
            if (seen && seen == live_->lookAt.get()) return finishStep(true);
            // Something else was hit, so the next spot gets a fresh aim; the step fails only when
            // the list is used up.
            if (live_->spot + 1 < live_->spots.size()) return aimAt(live_->spot + 1);
            return finishStep(false, "something else is in the way: the view rests on " + inView(w_, s.reach));
        }
        case WalkStep::Kind::Drive: {
            // One limit for the whole step: waiting for doors and walking both draw on it.
            double timeout = s.timeout > 0 ? s.timeout : kDefaultDriveTimeout;
            if (!live_->driver) {
                // A door swinging carves the navigation mesh for its while: a walk is planned once
                // the doors are at rest, as a player waits for a door to open.
                if (elapsed > timeout) return finishStep(false, "timeout");
                // Nothing is kept while waiting; the next call tests the doors again, until the
                // timeout above ends it.
                if (doorMoving(w_)) return;
                engine::GameObject* me = w_.find("Player");
                if (!me) return finishStep(false, "no active \"Player\"");
                engine::Vec3 to;
                std::string label = s.target;
                if (s.point) {
                    to = *s.point;
                    // The point's coordinates serve as the label, with the step's note behind them
                    // if it has one.
                    label = s.describe().substr(std::string("drive to ").size());
                } else {
                    engine::GameObject* o = findTarget(w_, s.target);
                    if (!o) return finishStep(false, "no active object of that name");
                    if (s.onto) {
                        // Goes for the object's own position without looking for free floor, since
                        // the step ends as soon as the player touches it.
                        to = o->transform().position();
                        live_->lookAt = o;
                    } else if (s.before > 0) {
                        // The spot is chosen once, when the doors are at rest; an object that
                        // moves afterwards is not followed.
                        if (!pointBefore(w_, *me, *o, static_cast<float>(s.before), to))
                            return finishStep(false, "no clear floor that far from it");
                    } else if (!standPoint(w_, *me, *o, to))
                        return finishStep(false, "no place to stand and reach it");
                }
                live_->driver = std::make_unique<Driver>(w_);
                // Replaces the route search with a single line from start to goal. For a named
                // object without "onto", the goal was still picked as one that the navigation mesh
                // can reach; a point is taken as given.
                if (s.straight)
                    live_->driver->setPath(
                        [](engine::World&, engine::Vec3 from, engine::Vec3 to, std::vector<engine::Vec3>& corners) {
                            corners = {from, to};
                            return true;
                        });
                auto o = live_->driver->options();
                // A drive that stops a set distance before something needs the tighter 0.1 m: at
                // 0.3 m, a distance of 0.5 could end up as 0.2 or 0.8.
                o.arriveRadius = s.before > 0 ? 0.1f : 0.3f;
                // The driver gets what is left: with 90 s in all and 3 s spent waiting for a door,
                // it has 87.
                o.timeout = static_cast<float>(timeout - elapsed);
                o.doorButton = Driver::kDoorButton;
                live_->driver->setOptions(o);
                live_->driver->startAt(to, label);
                return;
            }
            Driver& d = *live_->driver;
            // Onto a thing on the floor: there once the player stands in any of its colliders.
            if (s.onto && d.state() == Driver::State::Driving && touches(w_, live_->lookAt.get()))
                return finishStep(true);
            if (d.state() == Driver::State::Driving) {
                d.frame(dt);
                return;
            }
            // Neither driving nor arrived means that the driver gave up, and its reason becomes
            // the step's.
            if (d.state() == Driver::State::Arrived) return finishStep(true);
            std::string why = d.reason();  // the driver is stopped as the step ends
            return finishStep(false, why);
        }
    }
}

namespace {
// `--walkthrough` in one run of `fivedays sim`.
class WalkthroughRun : public SimExtension {
public:
    // path_ stays empty when the option is not given, and the other functions here take that as
    // "no walkthrough" and do nothing.
    void addOptions(Args& a) override {
        a.heading("walkthroughs")
            .text("--walkthrough", "FILE",
                  "plays a game from a file of steps (walks, looks, presses, holds, taps, waits) through the "
                  "player's input; the file brings its settings, seed and what it holds off; exit code 1 "
                  "when a step fails",
                  path_);
    }
    // Values from the file go into the run's options: its seed replaces the one there, "awake" can
    // be turned on but not off, and its watches are added to those already asked for.
    bool configure(RunOptions& run, std::string& error) override {
        if (path_.empty()) return true;
        if (!readWalkthrough(path_, wt_, error)) return false;
        if (wt_.seed) run.seed = *wt_.seed;
        if (wt_.awake) run.awake = true;
        for (auto& w : wt_.watch) run.watches.push_back(w);
        return true;
    }
    // The file's length is offered as the run's game time; -1 leaves the choice to others when
    // there is no walkthrough.
    double seconds() const override { return path_.empty() ? -1 : wt_.seconds; }
    bool attach(engine::World& w, std::string& error) override {
        if (path_.empty()) return true;
        // The player works on its own copy, so wt_ stays as it was read.
        player_ = std::make_unique<WalkthroughPlayer>(w, wt_);
        if (!player_->begin(error)) {
            error = path_ + ": " + error;
            return false;
        }
        return true;
    }
    void frame(engine::World& w) override {
        if (player_) player_->frame(w.time().deltaTime);
    }
    // False without a player, so an unused extension does not end the run; done and failed both
    // do.
    bool finished() const override { return player_ && player_->state() != WalkthroughPlayer::State::Running; }
    int exitCode(std::ostream& err) const override {
        if (!player_) return 0;
        if (player_->state() == WalkthroughPlayer::State::Failed) {
            err << "fivedays sim: " << path_ << ": " << player_->reason() << "\n";
            return 1;
        }
        // Still running at the end means the run's time was up too early, which counts as a
        // failure too: the steps that remain were never tried.
        if (player_->state() == WalkthroughPlayer::State::Running) {
            err << "fivedays sim: " << path_ << ": the run ended at step " << player_->current() + 1
                << " before every step was done\n";
            return 1;
        }
        return 0;
    }
    void outcome(std::vector<std::string>& lines) const override {
        if (!player_) return;
        char at[48];
        // Formatted for all three outcomes, though a walkthrough that is still running has no end
        // time to show and leaves it out.
        std::snprintf(at, sizeof at, " at %.2f s", player_->endedAt());
        const std::string steps = std::to_string(player_->steps());
        switch (player_->state()) {
            case WalkthroughPlayer::State::Done:
                lines.push_back("walkthrough " + path_ + ": all " + steps + " steps done" + at);
                break;
            case WalkthroughPlayer::State::Failed:
                lines.push_back("walkthrough " + path_ + ": gave up" + at + ", " + player_->reason());
                break;
            case WalkthroughPlayer::State::Running:
                lines.push_back("walkthrough " + path_ + ": at step " + std::to_string(player_->current() + 1) +
                                " of " + steps + " when the run ended");
                break;
        }
    }

private:
    std::string path_;
    Walkthrough wt_;
    std::unique_ptr<WalkthroughPlayer> player_;
};
}  // namespace

void registerWalkthroughExtension() {
    // Hands over a factory instead of an object, so every run gets a WalkthroughRun with an empty
    // path and no player.
    addSimExtension([] { return std::make_unique<WalkthroughRun>(); });
}

}  // namespace app
