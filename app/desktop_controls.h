#pragma once
// The desktop's mouse and keyboard, mapped onto the game input that a touch screen gives, so
// that no rule of the game is bypassed. The window (app/desktop/desktop.cpp) feeds it; it has no
// window of its own, so tests drive it directly.
//
// - The game is being played (playing()) while the time runs and the player's controller and its
//   look pad are switched on: not in bed, in a menu, in the pause menu (time scale 0) nor in a
//   cut-scene (which switches the look pad off). The window captures the pointer only then.
// - Mouse look: the motion goes into the input's pointer motion, which the player's controller
//   reads: the view turns by how far the mouse moved, at any speed, scaled by the stored look
//   sensitivity, only while the player stands on the ground; motion made in the air is dropped.
// - Space: a double tap on the pad that the jump reads (the look pad, else the move pad), two
//   taps in two frames.
// - C, E, F, Q and the left mouse button: a press of an on-screen button (the key table below),
//   held while the key is held, with the pointer down, up and click a finger on it would give.
//   A key whose buttons are all missing, hidden, not interactable or covered does nothing.
// W/A/S/D and the arrows (the movement axes) and Escape (the back key) are the window's own.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class FirstPersonController;
class Joystick;
}  // namespace game

namespace app {

class DesktopControls {
public:
    // The fingers of Space's double tap.
    static constexpr int kTapFingers[2] = {9001, 9002};

    // The on-screen buttons a key presses, by the names of HUD objects (found anywhere under
    // "HUD"), in order of preference: the first that a finger could press now is pressed.
    struct KeyButtons {
        std::string key;  // a lower-case key name, or "mouse left"
        std::vector<std::string> buttons;
    };
    static const std::vector<KeyButtons>& keyTable();

    explicit DesktopControls(engine::World& w) : w_(w) {}

    bool playing() const;
    // A key went down or up (lower-case key names, as the window reports them: "space", "c");
    // repeats are not passed. True for the keys this maps.
    bool key(const std::string& name, bool down);
    // Relative mouse motion in window pixels (y down), while the pointer is captured.
    void look(float dx, float dy);
    // Before each frame.
    void beforeFrame();

    // The HUD object of that name that a finger could press now; nullptr when there is none.
    engine::GameObject* pressable(const std::string& buttonName) const;

private:
    game::FirstPersonController* controller() const;
    void jump();

    engine::World& w_;
    int tapsLeft_ = 0;
    engine::Vec2 tapAt_{0};
    std::vector<std::pair<std::string, bool>> held_;  // keys of the table held, and whether they pressed
};

}  // namespace app
