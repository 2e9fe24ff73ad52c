#pragma once
// The pause menu of the house.
//
// The options button (or the back key) stops the game: time scale 0, the sound paused, the touch
// controls hidden and the pause panel with the look-sensitivity slider shown. Its close button (or
// the back key again) resumes it and stores the sensitivity; its exit button leaves for the menu.
// Every way out of a game to the menu (the exit button, the game-over cut-scenes, the car ending)
// goes through `MenuReturn::toMainMenu` on the game controller, which resets the time scale first.
//
// Closing brings back only the control groups that were showing when the menu opened: a group
// that a bear trap, a hiding place or a cut-scene had hidden stays hidden, so that a pause never
// hands the player controls the game had taken away. The crouch button also stays hidden while a
// freeze holds the player.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

// What opening and closing the pause menu switches, as the three pause components name it.
struct PausePanel {
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick, crouchButton, bedButtons, carControls,
        diffButtons;
    engine::Ref<engine::GameObject> gameController;  // carries PlayerFreeze (unset: never frozen)
    engine::Ref<engine::GameObject> savedValue;      // carries SensitivityHolder
    engine::Ref<engine::GameObject> soundHolder;     // carries BackgroundLoop
};

class PauseMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController, optionMenu, optionButton, joystick, crouchButton, bedButtons,
        carControls, diffButtons, savedValue, soundHolder;
    engine::Ref<engine::Button> btn1;  // not read
    bool OpenDone = false;

    void start() override;
    void update(float dt) override;
    void OpenOptionMenu();
    void CloseOptionMenu();

    // The open and close that the buttons share: the groups showing at the open are the ones the
    // close brings back.
    void open(const PausePanel& p);
    void close(const PausePanel& p);

    static void describe(engine::ClassInfo<PauseMenu>& c);

private:
    PausePanel panel() const;
    // Which of joystick, crouchButton, bedButtons, carControls, diffButtons showed at the open.
    bool shown_[5] = {true, true, true, true, true};
    bool haveSnapshot_ = false;
};

// Plays the click of the pause menu's buttons, which the loop holder on `soundHolder` keeps.
void pauseClick(const engine::Ref<engine::GameObject>& soundHolder);

// Stores the sensitivity the holder on `savedValue` keeps, as the whole number the store takes.
void storeSensitivity(engine::World& w, const engine::Ref<engine::GameObject>& savedValue);

}  // namespace game
