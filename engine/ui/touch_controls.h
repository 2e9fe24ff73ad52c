#pragma once
// On-screen touch controls: the stick that feeds the virtual axes and the look that turns a
// camera. They read the frame's touches right after input is sampled (phase 1, driven by the UI
// module), so every later phase of the frame sees the same axes and the same view.
//
// Zones are in the 1280x720 reference resolution, origin at the bottom left, stretched to the
// screen; drag lengths are in reference pixels (scaled by the screen height).

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class Input;
class Registry;
class Transform;

class TouchControl : public Component {
public:
    virtual void sampleTouches(Input& in) = 0;
    void onEnable() override;
    void onDisable() override;

protected:
    // Called when the control is switched off: it lets go of its finger.
    virtual void release() = 0;
};

// A stick: a touch that begins in the zone is held; its drag from where it began, over the
// radius, gives the axes (each in -1..1, the vector at most 1 long). Let go, they return to 0.
class TouchStick : public TouchControl {
public:
    static void describe(ClassInfo<TouchStick>& c);
    Rect zone{0, 0, 640, 720};
    float radius = 100;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    Rect screenZone() const;
    bool isHeld() const { return finger_ >= 0; }
    Vec2 value() const { return value_; }

    void sampleTouches(Input& in) override;

protected:
    void release() override;

private:
    void write(Vec2 v);
    int finger_ = -1;
    Vec2 origin_{0};
    Vec2 value_{0};
};

// The look: a touch that begins outside the UI and outside every stick's zone turns the yaw
// target about the world's up axis (the camera itself when none is set) and pitches the camera
// about its own right axis, `sensitivity` degrees per reference pixel of drag.
class TouchLook : public TouchControl {
public:
    static void describe(ClassInfo<TouchLook>& c);
    Ref<Transform> yawTarget;
    float sensitivity = 0.2f;
    float minPitch = -80;
    float maxPitch = 80;
    bool invertY = false;

    bool isHeld() const { return finger_ >= 0; }
    void sampleTouches(Input& in) override;

protected:
    void release() override { finger_ = -1; }

private:
    bool freeTouch(Vec2 pos) const;
    void turn(Vec2 deltaPixels, float screenHeight);
    int finger_ = -1;
};

// Marks an object, and what lies under it, as an on-screen control of a touch screen (a stick, a
// pad): a front end whose player plays with keys and a mouse leaves it undrawn until a touch
// comes. Nothing else changes: the control works, takes touches and is switched on and off as
// ever.
class OnScreenControl : public Component {
public:
    static void describe(ClassInfo<OnScreenControl>&) {}
};

}  // namespace engine
