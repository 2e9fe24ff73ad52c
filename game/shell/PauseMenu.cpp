/*
 * Pauses and resumes the game, leads from the pause to the menu, and resets time and sound when a
 * scene starts. The back key and the on-screen buttons all go through PauseMenu::open and close,
 * each passing a PausePanel with its own references. The memory of what was hidden stays in
 * PauseMenu, so a pause must be closed on the same PauseMenu that opened it.
 */
#include "game/shell/PauseMenu.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/music/BackgroundLoop.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/Sensitivity.h"
#include "game/shell/AdsManager.h"

namespace game {

namespace {

void click(const engine::Ref<engine::GameObject>& soundHolder) {
    if (auto* s = on<BackgroundLoop>(soundHolder)) s->buttonClick();
}

// A controller without PlayerFreeze counts as not frozen.
bool frozen(const engine::Ref<engine::GameObject>& gameController) {
    auto* f = on<PlayerFreeze>(gameController);
    return f && f->playerStuckTimer;
}

}  // namespace

// Called on both ways out of the pause panel, resume and exit. An early return keeps the
// sensitivity stored before.
void storeSensitivity(engine::World& w, const engine::Ref<engine::GameObject>& savedValue) {
    auto* holder = on<SensitivityHolder>(savedValue);
    if (!holder) return;
    // Whole numbers only, truncated toward zero; a value that is not a number stores nothing.
    if (!std::isfinite(holder->sliderValue)) return;
    // For example 7.9 stores 7 and -0.5 stores 0. The check above must come first, because
    // converting NaN or infinity to int is undefined in C++.
    w.settings().setInt(keys::slideData, static_cast<int>(std::trunc(holder->sliderValue)));
}

// ---------------------------------------------------------------- OptionMenuSniffer

PausePanel PauseMenu::panel() const {
    // Filled by position: the order here has to match the members of PausePanel.
    return {optionMenu,  optionButton, joystick,       crouchButton, bedButtons,
            carControls, diffButtons,  gameController, savedValue,   soundHolder};
}

// Call it once per pause. A second open without a close would record the groups as hidden, since
// the first one hid them, and close would then leave them hidden.
void PauseMenu::open(const PausePanel& p) {
    OpenDone = true;
    world().setTimeScale(0);
    pauseAllSound(world(), true);
    setActive(p.optionMenu, true);
    setActive(p.optionButton, false);
    const engine::Ref<engine::GameObject>* groups[5] = {&p.joystick, &p.crouchButton, &p.bedButtons, &p.carControls,
                                                        &p.diffButtons};
    // The index is the link to close, which restores the same groups by number: 0 joystick, 1
    // crouch, 2 bed, 3 car, 4 difficulty. A change of order here needs the same change there.
    for (int i = 0; i < 5; ++i) {
        // The state is read before the group is hidden on the next line. With the joystick visible
        // and the bed buttons already off, shown_ holds true at 0 and false at 2, so close brings
        // back the joystick alone of the two. An empty reference counts as shown.
        shown_[i] = !groups[i]->get() || groups[i]->get()->activeSelf();
        setActive(*groups[i], false);
    }
    haveSnapshot_ = true;
    click(p.soundHolder);
}

// Reverses open, but brings back just the groups that were visible when the pause began.
void PauseMenu::close(const PausePanel& p) {
    OpenDone = false;
    world().setTimeScale(1);
    pauseAllSound(world(), false);
    setActive(p.optionMenu, false);
    setActive(p.optionButton, true);
    // Without an open to remember (the panel opened by the scene) every group comes back.
    auto back = [&](int i, const engine::Ref<engine::GameObject>& g, bool allowed) {
        if (allowed && (!haveSnapshot_ || shown_[i])) setActive(g, true);
    };
    back(0, p.joystick, true);
    // While the player is frozen the crouch button stays hidden, even if it was visible before the
    // pause.
    back(1, p.crouchButton, !frozen(p.gameController));
    back(2, p.bedButtons, true);
    back(3, p.carControls, true);
    back(4, p.diffButtons, true);
    // The snapshot serves one close; the next open takes a new one.
    haveSnapshot_ = false;
    storeSensitivity(world(), p.savedValue);
    click(p.soundHolder);
}

// OpenDone is a registered field, so start clears whatever value it was given before.
void PauseMenu::start() { OpenDone = false; }

// Opening needs the panel hidden, OpenDone false and the options button visible, so the key does
// nothing while something else has hidden that button. Closing needs both the panel and OpenDone,
// so a panel that was shown without open is not closed by the key.
void PauseMenu::update(float) {
    if (!world().input().backKeyDown()) return;
    // One press takes one step: the close is tested only when the open did not happen.
    if (!activeSelf(optionMenu) && !OpenDone && activeSelf(optionButton))
        OpenOptionMenu();
    else if (activeSelf(optionMenu) && OpenDone)
        CloseOptionMenu();
}

void PauseMenu::OpenOptionMenu() { open(panel()); }

void PauseMenu::CloseOptionMenu() { close(panel()); }

void PauseMenu::describe(engine::ClassInfo<PauseMenu>& c) {
    FIELD(c, gameController).optional();
    FIELD(c, optionMenu);
    FIELD(c, optionButton);
    FIELD(c, joystick);
    FIELD(c, crouchButton);
    FIELD(c, bedButtons).optional();
    FIELD(c, carControls).optional();
    FIELD(c, diffButtons).optional();
    FIELD(c, savedValue);
    FIELD(c, soundHolder);
    FIELD(c, btn1).optional();
    FIELD(c, OpenDone);
    METHOD(c, OpenOptionMenu);
    METHOD(c, CloseOptionMenu);
}

// ---------------------------------------------------------------- the buttons

void PauseButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { TaskOnClick(); });
}

void PauseButton::TaskOnClick() {
    // The two empty entries are gameController and savedValue, which open does not read; only
    // close uses them.
    PausePanel p{optionMenu,  optionButton, joystick, crouchButton, bedButtons,
                 carControls, diffButtons,  {},       {},           soundHolder};
    // The controller opens it, so that the pause remembers what it hid; the wiring check makes
    // sure the button has one.
    if (auto* s = sniffer.get()) s->open(p);
}

void PauseButton::describe(engine::ClassInfo<PauseButton>& c) {
    FIELD(c, optionMenu);
    FIELD(c, optionButton);
    FIELD(c, joystick);
    FIELD(c, crouchButton);
    FIELD(c, bedButtons).optional();
    FIELD(c, soundHolder);
    FIELD(c, carControls).optional();
    FIELD(c, diffButtons).optional();
    FIELD(c, sniffer);
    FIELD(c, btn1);
    METHOD(c, TaskOnClick);
}

void PauseCloseButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { TaskOnClick(); });
}

void PauseCloseButton::TaskOnClick() {
    PausePanel p{optionMenu,  optionButton, joystick,       crouchButton, bedButtons,
                 carControls, diffButtons,  gameController, savedValue,   soundHolder};
    // The sniffer holds the snapshot that open took, so close can restore exactly those groups.
    if (auto* s = sniffer.get()) s->close(p);
}

void PauseCloseButton::describe(engine::ClassInfo<PauseCloseButton>& c) {
    FIELD(c, gameController).optional();
    FIELD(c, optionMenu);
    FIELD(c, optionButton);
    FIELD(c, joystick);
    FIELD(c, crouchButton);
    FIELD(c, bedButtons).optional();
    FIELD(c, savedValue);
    FIELD(c, soundHolder);
    FIELD(c, carControls).optional();
    FIELD(c, diffButtons).optional();
    FIELD(c, sniffer);
    FIELD(c, btn1);
    METHOD(c, TaskOnClick);
}

void PauseExitButton::start() { ads = AdsManager::find(world()); }

void PauseExitButton::TaskOnClick() {
    auto& w = world();
    auto& s = w.settings();
    // The value 4 is the mode the log calls Practice; an interstitial is asked for on the way out
    // in that mode alone.
    if (s.getInt(keys::DiffData) == 4) {
        w.log().write("Back to Meun in Practice mode");
        if (auto* hub = ads.get()) hub->ShowInterstitial();
    }
    w.log().write("wanna menu");
    // Leaving does not pass through close, so the sensitivity has to be stored here as well.
    storeSensitivity(w, savedValue);
    click(soundHolder);
    if (auto* fetch = on<MenuReturn>(gameController)) fetch->toMainMenu();
    s.setInt(keys::teddyInPlace, 0);
    // toMainMenu sets this too; the line here covers a controller without a MenuReturn.
    s.setInt(keys::PlayOnline, 1);
}

void PauseExitButton::describe(engine::ClassInfo<PauseExitButton>& c) {
    FIELD(c, savedValue);
    FIELD(c, soundHolder);
    FIELD(c, gameController);
    FIELD(c, buttonClicked);
    FIELD(c, btn1).optional();
    METHOD(c, TaskOnClick);
}

// ---------------------------------------------------------------- FetchAds

void MenuReturn::toMainMenu() {
    auto& w = world();
    // open set the time scale to 0, and the menu must not inherit that. Paused sound is not
    // touched here; MenuSoundReset::start unpauses it.
    w.setTimeScale(1);
    setActive(blackScreen, true);
    setActive(optionMenu, false);
    setActive(hexla, false);
    w.loadScene("Menu");  // at the end of the frame: the caller's remaining steps still run
    w.settings().setInt(keys::PlayOnline, 1);
}

void MenuReturn::readyToMainMenu() {
    // The short way to the menu: it leaves the panels and the PlayOnline setting as they are.
    world().setTimeScale(1);
    world().loadScene("Menu");
}

void MenuReturn::describe(engine::ClassInfo<MenuReturn>& c) {
    FIELD(c, blackScreen);
    FIELD(c, optionMenu);
    FIELD(c, hexla);
    METHOD(c, toMainMenu);
    METHOD(c, readyToMainMenu);
}

// ---------------------------------------------------------------- scene-start resets

void SceneStartReset::apply() {
    // Each flag acts on its own, and the time scale is reset even where there is no audio system.
    auto& w = world();
    if (resetTimeScale) w.setTimeScale(1);
    if (auto* audio = w.system<engine::Audio>()) {
        if (resetVolume) audio->setVolume(1);
        if (unpause) audio->setPaused(false);
    }
}

// The first scene's reset happens as it finishes loading, before anything of it starts.
void SceneStartReset::awake() {
    // awake and start split the work by onlyFirstScene, so apply runs at most once from them. With
    // the flag set in a scene whose index is not 0, neither one resets anything.
    if (onlyFirstScene && world().sceneIndex() == 0) apply();
}

void SceneStartReset::start() {
    if (!onlyFirstScene) apply();
}

// One class registered under three names. BackToMenu resets time and volume but does not unpause,
// LoadVideos resets volume and unpauses but leaves time alone, and PlayVideoAds does all three, in
// the first scene only.
void SceneStartReset::describe(engine::ClassInfo<SceneStartReset>& family) {
    family.configuration("BackToMenu", [](SceneStartReset& r) {
        r.resetTimeScale = true;
        r.resetVolume = true;
    });
    family.configuration("LoadVideos", [](SceneStartReset& r) {
        r.resetVolume = true;
        r.unpause = true;
    });
    family.configuration("PlayVideoAds", [](SceneStartReset& r) {
        r.resetTimeScale = r.resetVolume = r.unpause = r.onlyFirstScene = true;
    });
}

}  // namespace game
