/*
 * Switches the menu's panels by activating and deactivating objects, and keeps the open level in
 * the MenuKey setting. Buttons that go forward write 2 or 3 there, and MenuPanels reads it on the
 * back key to choose the step back, so setting and panels must change together. MenuPanels and
 * QuitDialog also share the QuitSniff setting, which makes quitting take two confirmations.
 * StartButton and MenuBearTrap bind their own click handlers in start; the other handlers are
 * exposed through describe.
 */
#include "game/shell/MainMenu.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/MenuClickSounds.h"
#include "game/shell/links.h"

namespace game {

namespace {

// Lets a button work without a sound holder: an empty reference simply plays nothing.
void click(const engine::Ref<MenuClickSounds>& holder) {
    if (auto* h = holder.get()) h->clickButton();
}

void quitApplication(engine::World& w) {
    if (auto* s = w.system<engine::Services>()) s->quit();
}

}  // namespace

// ---------------------------------------------------------------- MenuTransitionSniffer

void MenuPanels::awake() { adsManager = AdsManager::find(world()); }

// Settings can outlast a scene, so both keys are put back to match the base menu with no quit
// confirmed yet. The interstitial is requested now so that it has time to load before YesQuitMenu
// shows it.
void MenuPanels::start() {
    auto& s = world().settings();
    s.setInt(keys::MenuKey, 1);
    s.setInt(keys::QuitSniff, 0);
    if (auto* hub = adsManager.get()) hub->RequestInterstitial();
}

void MenuPanels::update(float) {
    if (!world().input().backKeyDown()) return;
    // The key is read once, so that one press walks back one panel.
    switch (world().settings().getInt(keys::MenuKey)) {
        case 3:
            BackToMenu();
            break;
        case 2:
            BackToBaseMenu();
            break;
        case 1:
            // The online panel and the quit dialog leave MenuKey at 1, so their active state tells
            // them apart. The online panel is tested first: if both are active, one press closes
            // it and the next closes the quit dialog.
            if (activeSelf(PlayOnlineMenu))
                CloseOnlineMenu();
            else if (activeSelf(QuitMenu))
                NoQuitMenu();
            else
                DisplayQuitMenu();
            break;
        default:
            break;
    }
}

// Step from level 3 to 2. MenuBg and BaseMenuelements are left alone, as they belong to level 1.
void MenuPanels::BackToMenu() {
    world().settings().setInt(keys::MenuKey, 2);
    setActive(ContinueMenu, false);
    setActive(OptionMenuBg, true);
    setActive(MenuElements, true);
}

// Step from level 2 to 1, undoing what ClickPlayButton does. ContinueMenu is not touched, because
// level 3 goes through BackToMenu first.
void MenuPanels::BackToBaseMenu() {
    world().settings().setInt(keys::MenuKey, 1);
    setActive(OptionMenuBg, false);
    setActive(MenuElements, false);
    setActive(MenuBg, true);
    setActive(BaseMenuelements, true);
}

void MenuPanels::CloseOnlineMenu() { setActive(PlayOnlineMenu, false); }

// MenuKey stays 1 here, which is what lets the next back press reach NoQuitMenu.
void MenuPanels::DisplayQuitMenu() {
    setActive(BaseMenuelements, false);
    setActive(QuitMenu, true);
}

void MenuPanels::NoQuitMenu() {
    setActive(BaseMenuelements, true);
    setActive(QuitMenu, false);
}

// With QuitSniff at 0, the first yes sets it to 1 and shows the interstitial, and the second yes
// quits. Any other value does nothing. NoQuitMenu does not clear the setting, so a yes given
// before closing the dialog still counts when it is opened again.
void MenuPanels::YesQuitMenu() {
    auto& w = world();
    int armed = w.settings().getInt(keys::QuitSniff);
    if (armed == 1) {
        w.log().write("YES => Now i quit");
        quitApplication(w);
    } else if (armed == 0) {
        w.settings().setInt(keys::QuitSniff, 1);
        if (auto* hub = adsManager.get()) hub->ShowInterstitial();
    }
}

// Quits on the first call, without reading or changing QuitSniff.
void MenuPanels::NormalQuit() {
    quitApplication(world());
    world().log().write("NormalQUit");
}

void MenuPanels::GoOnline() {
    // The mark is stored before the page opener gets control.
    world().settings().setInt(keys::OnlineOpened, 1);
    openConfiguredPage(world(), "onlineGames");
}

void MenuPanels::describe(engine::ClassInfo<MenuPanels>& c) {
    FIELD(c, MenuBg);
    FIELD(c, BaseMenuelements);
    FIELD(c, OptionMenuBg);
    FIELD(c, MenuElements);
    FIELD(c, PlayOnlineMenu).optional();
    FIELD(c, ContinueMenu);
    FIELD(c, QuitMenu);
    METHOD(c, BackToMenu);
    METHOD(c, BackToBaseMenu);
    METHOD(c, CloseOnlineMenu);
    METHOD(c, DisplayQuitMenu);
    METHOD(c, NoQuitMenu);
    METHOD(c, YesQuitMenu);
    METHOD(c, NormalQuit);
    METHOD(c, GoOnline);
}

// ---------------------------------------------------------------- QuitApp

void QuitDialog::start() {
    // This is the same setting that MenuPanels uses, so a yes given in either dialog counts for
    // both.
    world().settings().setInt(keys::QuitSniff, 0);
    adsManager = AdsManager::find(world());
}

void QuitDialog::DisplayQuitMenu() {
    setActive(MainmenuButtons, false);
    setActive(QuitMenu, true);
    // Requested each time the dialog opens; YesQuitMenu in this class shows no ad itself.
    if (auto* hub = adsManager.get()) hub->RequestInterstitial();
}

void QuitDialog::NoQuitMenu() {
    setActive(MainmenuButtons, true);
    setActive(QuitMenu, false);
}

void QuitDialog::YesQuitMenu() {
    auto& s = world().settings();
    int armed = s.getInt(keys::QuitSniff);
    // The first yes only moves QuitSniff from 0 to 1 and leaves the dialog open; the next one
    // finds 1 and quits.
    if (armed == 1)
        quitApplication(world());
    else if (armed == 0)
        s.setInt(keys::QuitSniff, 1);
}

void QuitDialog::describe(engine::ClassInfo<QuitDialog>& c) {
    FIELD(c, QuitMenu);
    FIELD(c, MainmenuButtons);
    FIELD(c, menuButtons).optional();
    METHOD(c, DisplayQuitMenu);
    METHOD(c, NoQuitMenu);
    METHOD(c, YesQuitMenu);
}

// ---------------------------------------------------------------- buttons

void ClickPlayButton::TaskOnClick() {
    world().settings().setInt(keys::MenuKey, 2);
    buttonPressed = true;
    setActive(Menubackground, false);
    setActive(allButtons, false);
    setActive(optionbackground, true);
    setActive(OptionButtons, true);
    click(ljudHolder);
}

void ClickPlayButton::describe(engine::ClassInfo<ClickPlayButton>& c) {
    FIELD(c, allButtons);
    FIELD(c, ljudHolder);
    FIELD(c, OptionButtons);
    FIELD(c, Menubackground);
    FIELD(c, optionbackground);
    FIELD(c, buttonPressed);
    FIELD(c, buttonsounds);
    FIELD(c, btn1).optional();
    METHOD(c, TaskOnClick);
}

void StartButton::start() {
    // The listener captures this; the component is also passed as its owner.
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void StartButton::OnButtonClick() {
    if (buttonPressed) return;
    // The lines below still use this object's members, so they rely on the scene change not
    // destroying it during this call.
    world().loadScene("Scene");
    setActive(LoadingScreen, true);
    click(ljudHolder);
    setActive(button, false);
}

void StartButton::describe(engine::ClassInfo<StartButton>& c) {
    FIELD(c, LoadingScreen);
    FIELD(c, ljudHolder);
    FIELD(c, button);
    FIELD(c, buttonPressed);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

// Goes from level 2 to 3, after which a back press runs BackToMenu and returns to 2.
void ContinuePanelButton::OpenLastMenu() {
    world().settings().setInt(keys::MenuKey, 3);
    setActive(LoadingScreen, true);
    setActive(allButtons, false);
    setActive(optionBackground, false);
    click(ljudHolder);
}

void ContinuePanelButton::describe(engine::ClassInfo<ContinuePanelButton>& c) {
    FIELD(c, LoadingScreen);
    FIELD(c, allButtons);
    FIELD(c, optionBackground);
    FIELD(c, ljudHolder);
    FIELD(c, buttonPressed);
    FIELD(c, btn1).optional();
    METHOD(c, OpenLastMenu);
}

void MenuBearTrap::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void MenuBearTrap::OnButtonClick() {
    // The flag makes later taps do nothing. It is a described field, so a trap configured with
    // true counts as already sprung.
    if (beartrapOK) return;
    beartrapOK = true;
    setActive(beartrapClose, true);
    if (auto* h = SoundHolder.get()) h->beartrap();
    setActive(beartrapOpen, false);
}

void MenuBearTrap::describe(engine::ClassInfo<MenuBearTrap>& c) {
    FIELD(c, beartrapOpen);
    FIELD(c, beartrapClose);
    FIELD(c, SoundHolder);
    FIELD(c, beartrapOK);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

// ---------------------------------------------------------------- sound, online panel, old button

void MenuSoundReset::start() {
    auto& w = world();
    // Time scale and audio state belong to the world, so a pause or mute left by an earlier scene
    // would carry into the menu. Time is reset even when there is no audio system.
    w.setTimeScale(1);
    if (auto* audio = w.system<engine::Audio>()) {
        audio->setPaused(false);
        audio->setVolume(1);
    }
}

void MenuSoundReset::buttonClick() { Source(&gameObject()).playOneShot(knappLjud); }

void MenuSoundReset::describe(engine::ClassInfo<MenuSoundReset>& c) {
    FIELD(c, knappLjud);
    METHOD(c, buttonClick);
}

// The delayed call goes by name, so the string must match the method registered in describe.
void OnlinePanel::onEnable() { invoke("lowerCloseButton", 4); }

void OnlinePanel::lowerCloseButton() {
    if (auto* a = CloseButtonAnimator.get()) a->setBool("getdown", true);
}

void OnlinePanel::describe(engine::ClassInfo<OnlinePanel>& c) {
    FIELD(c, CloseButtonAnimator);
    METHOD(c, lowerCloseButton);
}

void OldOptionsButton::update(float) {
    // Waits until no finger is on the screen, so a press takes effect on release. Clearing the
    // flag below makes it act once per press.
    if (world().input().touchCount() != 0 || !buttonPressed) return;
    transform().setLocalPosition({-0.28f, -0.04f, 2});
    buttonPressed = false;
    setActive(OptionsMenu, true);
    setActive(MenuButtons, false);
}

void OldOptionsButton::describe(engine::ClassInfo<OldOptionsButton>& c) {
    FIELD(c, ljudHolder).optional();
    FIELD(c, buttonPressed);
    FIELD(c, buttonsounds);
    FIELD(c, OptionsMenu).optional();
    FIELD(c, MenuButtons).optional();
}

void InertMenuComponent::describe(engine::ClassInfo<InertMenuComponent>& family) {
    for (const char* name : {"pressBackButtonHelpmenu", "pressHelpButton", "PressCloseButton", "PressOptionButton",
                             "CloseOptionButton", "ClickBackButton", "ClickCloseButton", "StartTheApp", "MyAppStart",
                             "PressNoThanks", "DestroyInMainScene", "PressBackButton"})
        family.configuration(name, [](InertMenuComponent&) {});
}

}  // namespace game
