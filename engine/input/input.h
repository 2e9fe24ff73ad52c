#pragma once
// Input for one frame: touches, tilt, the back key, the screen size and named virtual axes.
// A source (the input script of a headless run, or the desktop front end) feeds raw events;
// the world samples them once at the start of each frame so that every phase sees the same.
//
// Everything a source feeds is checked here, whatever the source: a position, an axis, a tilt or
// a pointer motion that is not finite is dropped, positions are held to the screen (so a delta is
// never more than a screen's width), tilt to what an accelerometer reports, pointer motion to
// what a mouse could make, and the screen size to a real screen's. What components read is
// always finite.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels, origin at the bottom left
    Vec2 deltaPosition{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // ---- read by components
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec3 acceleration() const { return acceleration_; }  // in g
    bool backKeyDown() const { return backDown_; }       // pressed this frame
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // A named virtual axis in [-1, 1]; 0 when never set.
    float axis(std::string_view name) const;
    // Keys by name, for the desktop ("w", "space"...): held, and pressed this frame.
    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const;
    // How far the pointer moved in this frame, in pixels (+x right, +y up): a mouse that the
    // desktop holds while the game is played. It is no touch and presses nothing; the player's
    // look reads it. Zero in a frame without motion.
    Vec2 pointerMotion() const { return pointerMotion_; }

    // ---- written by components that make axes (the on-screen stick)
    void setAxis(std::string_view name, float value);

    // ---- fed by a source between frames
    void touchDown(int finger, Vec2 pos);
    void touchMove(int finger, Vec2 pos);
    void touchUp(int finger, Vec2 pos, bool canceled = false);
    void setAcceleration(Vec3 g);
    void pressBack() { pendingBack_ = true; }
    void setKey(std::string_view name, bool down);
    void setScreenSize(int w, int h);
    // Adds to the pointer's motion of the coming frame (each event's pixels, +y up).
    void movePointer(Vec2 delta);

    // The bounds of what a source may feed: tilt per axis in g, and a screen's side in pixels.
    static constexpr float kMaxTilt = 16.0f;
    static constexpr int kMaxScreenSide = 16384;
    // The most pointer motion one frame takes, per axis, in pixels: a real mouse never comes near.
    static constexpr float kMaxPointerMotion = 1e6f;
    // Axis values that the source holds (keyboard, script); merged with component writes.
    void setSourceAxis(std::string_view name, float value);

    // A click on a UI object by its path (input scripts); the UI module takes them each frame.
    void clickObject(std::string path) { pendingClicks_.push_back(std::move(path)); }
    std::vector<std::string> takeClicks() { return std::exchange(pendingClicks_, {}); }

    // A press on a UI object by its path that is held until it is let go (the desktop's keys for
    // on-screen buttons): the UI module gives the object pointer down, and at the release pointer
    // up and a click, as a finger held on it would. `id` tells presses apart; the UI module takes
    // them each frame in the order they came.
    struct ObjectPress {
        int id = 0;
        std::string path;  // empty for a release
        bool down = true;
    };
    void pressObject(int id, std::string path) { pendingPresses_.push_back({id, std::move(path), true}); }
    void releaseObject(int id) { pendingPresses_.push_back({id, {}, false}); }
    std::vector<ObjectPress> takePresses() { return std::exchange(pendingPresses_, {}); }

    // Called by the world at the start of a frame (World::input() makes the world's own).
    void beginFrame(double unscaledTime);

private:
    // A fed position held to the screen; false (the event is dropped) when it is not finite.
    bool onScreen(Vec2& pos) const;

    struct RawTouch {
        int finger;
        Vec2 pos;
        Vec2 lastPos;
        bool began = false;  // not yet reported as Began
        bool ended = false;
        bool canceled = false;
        bool moved = false;
        bool reported = false;  // its end was shown
        int tapCount = 1;
    };
    struct LastTap {
        double time = -100;
        Vec2 pos{0};
        int count = 0;
    };
    std::vector<RawTouch> raw_;
    std::vector<Touch> touches_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> sourceAxes_;
    std::map<std::string, bool, std::less<>> keys_;
    std::map<std::string, bool, std::less<>> keysDown_;
    std::map<std::string, bool, std::less<>> pendingKeysDown_;
    Vec3 acceleration_{0, 0, -1};
    Vec3 pendingAcceleration_{0, 0, -1};
    Vec2 pointerMotion_{0};
    Vec2 pendingPointerMotion_{0};
    bool backDown_ = false;
    bool pendingBack_ = false;
    int width_ = 1280;
    int height_ = 720;
    double now_ = 0;
    LastTap lastTap_;
    std::vector<std::string> pendingClicks_;
    std::vector<ObjectPress> pendingPresses_;
};

}  // namespace engine
