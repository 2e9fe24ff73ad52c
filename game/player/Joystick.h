#pragma once
// The game's own touch pad. In touch-pad mode a finger that lands inside the pad's zone is
// latched and the pad's position is the drag from the landing point, relative to half the zone.
// Its taps make the player's jump; touching and releasing it starts and stops the head-bob.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class Joystick;
class Footsteps;

// Minimum and maximum corner of the stick area.
struct Boundary {
    engine::Vec2 min{0};
    engine::Vec2 max{0};
};

// What all pads of a world share: the list of active pads (so that a finger latched by one pad
// is released by every other) and the tap window. It lives in the world, not in statics, and is
// emptied whenever a scene goes, so a reloaded scene never reaches the pads of the last one.
class JoystickShared : public engine::Subsystem {
public:
    std::vector<engine::Ref<Joystick>> joysticks;
    bool enumeratedJoysticks = false;
    float tapTimeDelta = 0.3f;

    void sceneUnloading() override { forget(); }
    void sceneLoaded(const std::string&) override { forget(); }
    void forget() {
        joysticks.clear();
        enumeratedJoysticks = false;
    }
    // The world's shared pad state, made on first use.
    static JoystickShared& of(engine::World& w);
};

class Joystick : public engine::Component {
public:
    bool touchPad = false;
    engine::Rect touchZone;
    engine::Vec2 deadZone{0};
    bool normalize = false;
    engine::Vec2 position{0};
    int tapCount = 0;
    bool havestopped = false;
    engine::Ref<engine::GameObject> joystickRing;  // no operation reads it
    engine::Ref<Footsteps> footstepScriptHolder;
    engine::Ref<engine::GameObject> JoystickBase;    // no operation reads it
    engine::Ref<engine::GameObject> joystickCircle;  // no operation reads it

    void start() override;
    void update(float dt) override;

    bool IsFingerDown() const { return lastFingerId != -1; }
    void LatchedFinger(int fingerId);
    void ResetJoystick();
    void Disable();

    static void describe(engine::ClassInfo<Joystick>& c);

private:
    int lastFingerId = -1;
    float tapTimeWindow = 0;
    engine::Vec2 fingerDownPos{0};
    float fingerDownTime = 0;
    engine::Rect defaultRect;
    Boundary guiBoundary;
    engine::Vec2 guiTouchOffset{0};
    engine::Vec2 guiCenter{0};
    engine::Ref<engine::Image> gui;

    void callFootsteps(bool walk);
};

}  // namespace game
