#pragma once
// The menu scene: its panels, the back key that walks back through them, the quit dialogs and
// the buttons that open the settings, the continue panel and the house.
//
// "MenuKey" tells the back key which panel is open: 1 the base menu, 2 the difficulty and
// settings panel, 3 the continue panel over it. One press takes one step back; on the base menu
// it closes the online panel or the quit dialog, or opens the quit dialog.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
class Button;
}  // namespace engine

namespace game {

class AdsManager;
class MenuClickSounds;

class MenuPanels : public engine::Component {
public:
    engine::Ref<engine::GameObject> MenuBg, BaseMenuelements, OptionMenuBg, MenuElements, PlayOnlineMenu, ContinueMenu,
        QuitMenu;
    engine::Ref<AdsManager> adsManager;

    void awake() override;
    void start() override;
    void update(float dt) override;

    void BackToMenu();
    void BackToBaseMenu();
    void CloseOnlineMenu();
    void DisplayQuitMenu();
    void NoQuitMenu();
    void YesQuitMenu();
    void NormalQuit();
    void GoOnline();

    static void describe(engine::ClassInfo<MenuPanels>& c);
};

// The other quit dialog: its first "yes" only arms it.
class QuitDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> QuitMenu, MainmenuButtons, menuButtons;
    engine::Ref<AdsManager> adsManager;

    void start() override;
    void DisplayQuitMenu();
    void NoQuitMenu();
    void YesQuitMenu();

    static void describe(engine::ClassInfo<QuitDialog>& c);
};

class ClickPlayButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> allButtons, OptionButtons, Menubackground, optionbackground;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false, buttonsounds = false;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::ClassInfo<ClickPlayButton>& c);
};

// The start button: loads the house.
class StartButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoadingScreen, button;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false;  // nothing sets it
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<StartButton>& c);
};

class ContinuePanelButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoadingScreen, allButtons, optionBackground;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false;  // not read
    engine::Ref<engine::Button> btn1;

    void OpenLastMenu();

    static void describe(engine::ClassInfo<ContinuePanelButton>& c);
};

// The bear trap of the menu, which snaps shut once when tapped.
class MenuBearTrap : public engine::Component {
public:
    engine::Ref<engine::GameObject> beartrapOpen, beartrapClose;
    engine::Ref<MenuClickSounds> SoundHolder;
    bool beartrapOK = false;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<MenuBearTrap>& c);
};

// The menu's own click, and the reset of time and sound as the menu begins.
class MenuSoundReset : public engine::Component {
public:
    SoundClip knappLjud;

    void start() override;
    void buttonClick();

    static void describe(engine::ClassInfo<MenuSoundReset>& c);
};

// On the online panel: its close button comes down 4 s after each opening.
class OnlinePanel : public engine::Component {
public:
    engine::Ref<engine::Animator> CloseButtonAnimator;

    void onEnable() override;
    void lowerCloseButton();

    static void describe(engine::ClassInfo<OnlinePanel>& c);
};

// An old options button; nothing sets its `buttonPressed`, so it stays where it is.
class OldOptionsButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> ljudHolder, OptionsMenu, MenuButtons;
    bool buttonPressed = false, buttonsounds = false;

    void update(float dt) override;

    static void describe(engine::ClassInfo<OldOptionsButton>& c);
};

// Menu components that hold nothing and do nothing (old touch buttons and empty ones).
class InertMenuComponent : public engine::Component {
public:
    static void describe(engine::ClassInfo<InertMenuComponent>& family);
};

}  // namespace game
