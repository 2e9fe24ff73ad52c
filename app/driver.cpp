#include "app/driver.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/args.h"
#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/house/Openable.h"
#include "game/house/UseRay.h"

namespace app {

using engine::Vec3;

namespace {

float horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// How far over or under its floor an object may be for the floor to count as where it is.
constexpr float kFloorReach = 1.7f;

// Whether the door ray rests on a door that is shut (or locked). The door button does more than
// open doors: it toggles them, so pressing it at a door standing open would shut it in the
// player's own way, and at a lock, a switch or a lever it would use them on the way past.
bool viewOnShutDoor(engine::World& w) {
    auto* doors = w.findObjectOfType<game::UseRay>();
    auto* physics = w.system<engine::PhysicsWorld>();
    engine::GameObject* origin = doors ? doors->doorRay.get() : nullptr;
    if (!physics || !origin) return false;
    engine::RaycastHit hit;
    const engine::Transform& t = origin->transform();
    if (!physics->raycast(t.position(), t.forward(), hit, game::UseRay::kRayLength,
                          static_cast<uint32_t>(doors->layerMask)) ||
        !hit.object)
        return false;
    auto* door = hit.object->getComponent<game::Openable>();
    return door && !door->DoorOpen;
}

// "x,y,z" as a point; false for anything else (an object name).
bool parsePoint(const std::string& s, Vec3& out) {
    std::istringstream in(s);
    char c1 = 0, c2 = 0;
    if (!(in >> out.x >> c1 >> out.y >> c2 >> out.z) || c1 != ',' || c2 != ',') return false;
    in >> std::ws;
    return in.eof() && std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

nlohmann::json vec(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

Vec3 floorUnder(engine::World& w, Vec3 mark) {
    auto* nav = w.system<engine::Navigation>();
    engine::NavHit hit;
    if (nav && nav->isBuilt() && nav->samplePosition(mark, kFloorReach, hit) && horizontal(hit.position, mark) < 0.3f)
        return hit.position;
    return mark;
}

Driver::Driver(engine::World& w, std::string playerName)
    : w_(w), playerName_(std::move(playerName)), path_(navigationPath), look_(yawLook()) {}

engine::GameObject* Driver::player() const { return w_.find(playerName_); }

double Driver::elapsed() const { return w_.time().time - startTime_; }

bool Driver::targetPosition(Vec3& out) const {
    if (targetPoint_) {
        out = *targetPoint_;
        return true;
    }
    engine::GameObject* o = targetObject_.get();
    if (!o) return false;
    // A player walks to where an object is over the floor: a mark that hangs above its floor is
    // reached on the floor under it.
    out = floorUnder(w_, o->transform().position());
    return true;
}

bool Driver::start(const std::string& target) {
    Vec3 p;
    if (parsePoint(target, p)) return startAt(p, target);
    stop();
    targetLabel_ = target;
    targetPoint_.reset();
    targetObject_.reset(w_.find(target));
    startTime_ = w_.time().time;
    emit("start");
    if (!targetObject_) {
        finish(State::GaveUp, "no target");
        return false;
    }
    if (!player()) {
        finish(State::GaveUp, "no player");
        return false;
    }
    state_ = State::Driving;
    return true;
}

bool Driver::startAt(Vec3 point, std::string label) {
    stop();
    if (label.empty()) {
        std::ostringstream s;
        s << point.x << "," << point.y << "," << point.z;
        label = s.str();
    }
    targetLabel_ = std::move(label);
    targetObject_.reset();
    targetPoint_ = point;
    startTime_ = w_.time().time;
    emit("start");
    if (!player()) {
        finish(State::GaveUp, "no player");
        return false;
    }
    state_ = State::Driving;
    return true;
}

void Driver::stop() {
    if (state_ == State::Driving) setAxes(0, 0);
    state_ = State::Idle;
    reason_.clear();
    corners_.clear();
    next_ = 0;
    lastPlan_ = -1e9;
    best_ = 1e30f;
    lastProgress_ = w_.time().time;
    lastPress_ = -1e9;
    stuckCount_ = 0;
}

void Driver::setAxes(float h, float v) {
    w_.input().setSourceAxis("Horizontal", h);
    w_.input().setSourceAxis("Vertical", v);
}

void Driver::emit(const std::string& state, const std::string& reason) {
    nlohmann::json f = {{"target", targetLabel_}, {"state", state}, {"seconds", elapsed()}};
    if (!reason.empty()) f["reason"] = reason;
    if (auto* p = player()) f["position"] = vec(p->transform().position());
    w_.trace().emit("drive", std::move(f));
}

void Driver::finish(State s, const std::string& reason) {
    endedAt_ = w_.time().time;
    setAxes(0, 0);
    if (auto* p = player(); p && look_) look_(w_, *p, 0, 0, true);
    state_ = s;
    reason_ = reason;
    emit(s == State::Arrived ? "arrived" : "gave up", reason);
}

bool Driver::plan(Vec3 from, Vec3 to) {
    std::vector<Vec3> c;
    lastPlan_ = w_.time().time;
    plannedGoal_ = to;
    if (!path_ || !path_(w_, from, to, c) || c.empty()) return false;
    corners_ = std::move(c);
    next_ = 0;
    return true;
}

void Driver::frame(float dt) {
    if (state_ != State::Driving) return;
    engine::GameObject* p = player();
    if (!p) return finish(State::GaveUp, "no player");
    Vec3 goal;
    if (!targetPosition(goal)) return finish(State::GaveUp, "no target");
    engine::Transform& t = p->transform();
    Vec3 pos = t.position();

    if (horizontal(pos, goal) <= opt_.arriveRadius && std::abs(pos.y - goal.y) <= opt_.arriveHeight)
        return finish(State::Arrived, "");
    if (elapsed() > opt_.timeout) return finish(State::GaveUp, "timeout");

    const double now = w_.time().time;
    if (corners_.empty() || now - lastPlan_ >= opt_.replanSeconds || engine::distance(goal, plannedGoal_) > 0.5f)
        if (!plan(pos, goal) && corners_.empty()) return finish(State::GaveUp, "no path");

    // Pass the corners already reached; the first corner is where the path starts.
    while (next_ + 1 < corners_.size() && horizontal(pos, corners_[next_]) <= opt_.cornerRadius &&
           std::abs(pos.y - corners_[next_].y) <= opt_.arriveHeight)
        ++next_;
    Vec3 aim = next_ < corners_.size() ? corners_[next_] : goal;
    if (horizontal(pos, aim) < 1e-3f) aim = goal;

    // Progress is the length of the path still ahead; without any for a while, plan afresh,
    // and give up after a few fresh plans that did not help.
    float left = engine::distance(pos, aim);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) left += engine::distance(corners_[i - 1], corners_[i]);
    if (left < best_ - 0.25f) {
        best_ = left;
        lastProgress_ = now;
    } else if (now - lastProgress_ > opt_.stuckSeconds) {
        if (++stuckCount_ > opt_.maxStuck) return finish(State::GaveUp, "stuck");
        best_ = left;
        lastProgress_ = now;
        plan(pos, goal);
    }
    pressDoorButton(now);
    if (now - lastPress_ < opt_.doorStepBack) {
        setAxes(0, -1);
        if (look_) look_(w_, *p, 0, dt, false);
        return;
    }

    Vec3 dir = aim - pos;
    dir.y = 0;
    dir = engine::normalizeSafe(dir);
    Vec3 fwd = t.forward(), right = t.right();
    fwd.y = 0;
    right.y = 0;
    fwd = engine::normalizeSafe(fwd);
    right = engine::normalizeSafe(right);
    float v = glm::dot(dir, fwd), h = glm::dot(dir, right);
    // Full deflection of the stick in the walking direction.
    float m = std::max(std::abs(v), std::abs(h));
    if (m > 1e-4f) v /= m, h /= m;
    setAxes(h, v);

    float yawError = std::atan2(glm::dot(dir, right), glm::dot(dir, fwd)) * engine::kRad2Deg;
    if (look_) look_(w_, *p, yawError, dt, false);
}

void Driver::pressDoorButton(double now) {
    if (opt_.doorButton.empty() || now - lastProgress_ < opt_.doorPressAfter) return;
    // Once per stall: the door takes its time to swing, and a locked one only rattles.
    if (lastPress_ >= lastProgress_) return;
    engine::GameObject* button = w_.findPath(opt_.doorButton);
    if (!button || !button->activeInHierarchy() || !viewOnShutDoor(w_)) return;
    w_.input().clickObject(opt_.doorButton);
    lastPress_ = now;
}

bool Driver::navigationPath(engine::World& w, Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    auto* nav = w.system<engine::Navigation>();
    if (!nav || !nav->isBuilt()) {
        // A world without a navigation mesh (a small test world): straight at the target.
        corners = {from, to};
        return true;
    }
    engine::NavPath path;
    // A partial path still leads as near as the mesh allows; the driver then gives up as stuck
    // or on its timeout, not at once.
    if (nav->calculatePath(from, to, path) == engine::NavPathStatus::Invalid || path.corners.empty()) return false;
    corners = std::move(path.corners);
    return true;
}

Driver::LookFn Driver::yawLook(float degPerSecond) {
    return [degPerSecond](engine::World&, engine::GameObject& player, float yawError, float dt, bool done) {
        if (done) return;
        float turn = std::clamp(yawError, -degPerSecond * dt, degPerSecond * dt);
        player.transform().rotate(engine::kUp, turn, engine::Space::World);
    };
}

Driver::LookFn Driver::padLook(engine::Vec2 centrePx, float reachPx, int finger) {
    auto held = std::make_shared<bool>(false);
    return [=](engine::World& w, engine::GameObject&, float yawError, float, bool done) {
        auto& in = w.input();
        if (done) {
            if (*held) in.touchUp(finger, centrePx);
            *held = false;
            return;
        }
        if (!*held) {
            in.touchDown(finger, centrePx);
            *held = true;
            return;
        }
        // Full reach for a turn of 45 degrees or more; less as the player comes to face the way.
        float k = std::clamp(yawError / 45.0f, -1.0f, 1.0f);
        in.touchMove(finger, {centrePx.x + k * reachPx, centrePx.y});
    };
}

namespace {
// `--drive-to` in one run of `fivedays sim`.
class DriveRun : public SimExtension {
public:
    void addOptions(Args& a) override {
        a.heading("the test driver")
            .value(
                "--drive-to", "NAME|x,y,z", "walks the player to an object or a point the way a player would",
                [this](const std::string& v) {
                    target_ = v;
                    return true;
                },
                "")
            .number("--drive-timeout", "S", "gives up the drive after S seconds of game time (default 90)", timeout_,
                    1e-9, 1e6, "")
            .flag("--drive-opens-doors",
                  "the driven player presses the door button (HUD/OpenDoorButton) at a shut door in its way",
                  opensDoors_);
    }

    bool attach(engine::World& w, std::string& error) override {
        if (target_.empty()) return true;
        driver_ = std::make_unique<Driver>(w);
        auto o = driver_->options();
        if (timeout_ > 0) o.timeout = static_cast<float>(timeout_);
        if (opensDoors_) o.doorButton = Driver::kDoorButton;
        driver_->setOptions(o);
        // A target with a comma is meant as a point: one that is no point is said to be so, not
        // taken for an object's name.
        Vec3 point;
        const bool isPoint = parsePoint(target_, point);
        if (!isPoint && target_.find(',') != std::string::npos && !w.find(target_)) {
            error = "--drive-to " + target_ + ": not a point (x,y,z: three finite numbers) nor an object's name";
            return false;
        }
        // The house's player lies in bed until the first get-up of the day: the drive starts
        // once it is up. A target that is not there is refused at once all the same.
        waitingForPlayer_ = !w.find("Player") && (isPoint || w.find(target_));
        if (waitingForPlayer_) return true;
        if (!driver_->start(target_)) {
            error =
                "--drive-to " + target_ + ": " +
                (driver_->reason() == "no player" ? "no active \"Player\" to drive" : "no active object of that name");
            return false;
        }
        return true;
    }

    void frame(engine::World& w) override {
        if (!driver_) return;
        if (waitingForPlayer_) {
            if (!w.find("Player")) return;
            waitingForPlayer_ = false;
            driver_->start(target_);
            return;
        }
        driver_->frame(w.time().deltaTime);
    }

    int exitCode(std::ostream& err) const override {
        if (!driver_ || driver_->state() != Driver::State::GaveUp) return 0;
        err << "fivedays sim: the drive to " << target_ << " gave up (" << driver_->reason() << ")\n";
        return 1;
    }

    void outcome(std::vector<std::string>& lines) const override {
        if (!driver_) return;
        std::string line = "drive to " + target_ + ": ";
        char at[48];
        std::snprintf(at, sizeof at, " at %.2f s", driver_->endedAt());
        switch (driver_->state()) {
            case Driver::State::Arrived:
                line += "arrived" + std::string(at);
                break;
            case Driver::State::GaveUp:
                line += "gave up (" + driver_->reason() + ")" + at;
                break;
            case Driver::State::Driving:
                line += "still under way when the run ended";
                break;
            case Driver::State::Idle:
                line += "never started: the player never got up";
                break;
        }
        lines.push_back(line);
    }

private:
    std::string target_;
    double timeout_ = -1;
    bool opensDoors_ = false;
    std::unique_ptr<Driver> driver_;
    bool waitingForPlayer_ = false;
};
}  // namespace

void registerDriveExtension() {
    addSimExtension([] { return std::make_unique<DriveRun>(); });
}

}  // namespace app
