#pragma once
// The pause menu of the house and the way back to the menu.
//
// The options button (or the back key) stops the game: time scale 0, the sound paused, the touch
// controls hidden and the pause panel with the look-sensitivity slider shown. Its close button (or
// the back key again) resumes it and stores the sensitivity; its exit button leaves for the menu.
// Every way out of a game to the menu (the exit button, the game-over cut-scenes, the car ending)
// goes through `FetchAds::toMainMenu` on the game controller, which resets the time scale first.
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

class AdsManager;
class BackgroundLoop;
class SensitivityHolder;
class PauseMenu;
class PlayerFreeze;

// What opening and closing the pause menu switches, as the three pause components name it.
struct PausePanel {
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick, crouchButton, bedButtons, carControls,
        diffButtons;
    engine::Ref<engine::GameObject> gameController;  // carries PlayerFreeze (unset: never frozen)
    engine::Ref<engine::GameObject> savedValue;      // carries saveSensitivityData
    engine::Ref<engine::GameObject> soundHolder;     // carries backgroundSound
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

class PauseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder,
        carControls, diffButtons;
    engine::Ref<PauseMenu> sniffer;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseButton>& c);
};

class PauseCloseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController, optionMenu, optionButton, joystick, crouchButton, bedButtons,
        savedValue, soundHolder, carControls, diffButtons;
    engine::Ref<PauseMenu> sniffer;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseCloseButton>& c);
};

class PauseExitButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> savedValue, soundHolder, gameController;
    bool buttonClicked = false;  // not read
    engine::Ref<engine::Button> btn1;
    engine::Ref<AdsManager> ads;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseExitButton>& c);
};

// On the game controller: the one way from a game back to the menu.
class MenuReturn : public engine::Component {
public:
    engine::Ref<engine::GameObject> blackScreen, optionMenu, hexla;

    void toMainMenu();
    void readyToMainMenu();

    static void describe(engine::ClassInfo<MenuReturn>& c);
};

// Resets when a scene begins: "BackToMenu" (time scale 1, full volume), "LoadVideos" (full
// volume, sound unpaused) and "PlayVideoAds" (all three, after the first scene of the list).
class SceneStartReset : public engine::Component {
public:
    bool resetTimeScale = false, resetVolume = false, unpause = false, onlyFirstScene = false;

    void awake() override;
    void start() override;

    static void describe(engine::ClassInfo<SceneStartReset>& family);

private:
    void apply();
};

// Stores the sensitivity the holder on `savedValue` keeps, as the whole number the store takes.
void storeSensitivity(engine::World& w, const engine::Ref<engine::GameObject>& savedValue);

}  // namespace game
