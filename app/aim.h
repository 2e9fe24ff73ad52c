#pragma once
// Turns the player's view onto a point the way a player's thumb does: a finger held on a free
// part of the screen and dragged, which the camera's touch look turns into yaw (of the player)
// and pitch (of the camera). Walks and scenario tests use it after the driver has brought the
// player near what it is to look at.
//
// It runs between frames like the driver. Trace events, kind "look": {"target", "state":
// "start" | "done" | "gave up", "seconds"}.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class World;
class GameObject;
class TouchLook;
}  // namespace engine

namespace app {

class Aim {
public:
    enum class State { Idle, Turning, Done, GaveUp };

    // The finger and the free spot of the screen it drags from (pixels, origin bottom left).
    explicit Aim(engine::World& w, int finger = 8, engine::Vec2 from = {880, 560});

    // Looks at an object (its position, or its collider's centre when it has one) or a point.
    bool start(engine::GameObject& target, std::string label = "");
    bool startAt(engine::Vec3 point, std::string label = "");
    // Call after every frame; the drag of the next frame is fed to the input.
    void frame(float dt);

    State state() const { return state_; }
    // The turn still needed, degrees: yaw (+ to the right) and pitch (+ down).
    engine::Vec2 error() const;

    float tolerance = 0.4f;  // degrees
    float timeout = 5;       // seconds
    float maxPixelsPerFrame = 60;

private:
    engine::TouchLook* look() const;
    engine::Vec2 freeSpot() const;
    void finish(State s);

    engine::World& w_;
    int finger_;
    engine::Vec2 from_, at_{0};
    engine::Vec3 point_{0};
    engine::Ref<engine::GameObject> object_;
    std::string label_;
    State state_ = State::Idle;
    bool held_ = false;
    double started_ = 0;
};

}  // namespace app
