#include "game/shell/PauseMenu.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/music/BackgroundLoop.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/SensitivityHolder.h"

namespace game {

namespace {

bool frozen(const engine::Ref<engine::GameObject>& gameController) {
    auto* f = on<PlayerFreeze>(gameController);
    return f && f->playerStuckTimer;
}

}  // namespace

void pauseClick(const engine::Ref<engine::GameObject>& soundHolder) {
    if (auto* s = on<BackgroundLoop>(soundHolder)) s->buttonClick();
}

void storeSensitivity(engine::World& w, const engine::Ref<engine::GameObject>& savedValue) {
    auto* holder = on<SensitivityHolder>(savedValue);
    if (!holder) return;
    // Whole numbers only, truncated toward zero; a value that is not a number stores nothing.
    if (!std::isfinite(holder->sliderValue)) return;
    w.settings().setInt(keys::slideData, static_cast<int>(std::trunc(holder->sliderValue)));
}

PausePanel PauseMenu::panel() const {
    return {optionMenu,  optionButton, joystick,       crouchButton, bedButtons,
            carControls, diffButtons,  gameController, savedValue,   soundHolder};
}

void PauseMenu::open(const PausePanel& p) {
    OpenDone = true;
    world().setTimeScale(0);
    pauseAllSound(world(), true);
    setActive(p.optionMenu, true);
    setActive(p.optionButton, false);
    const engine::Ref<engine::GameObject>* groups[5] = {&p.joystick, &p.crouchButton, &p.bedButtons, &p.carControls,
                                                        &p.diffButtons};
    for (int i = 0; i < 5; ++i) {
        shown_[i] = !groups[i]->get() || groups[i]->get()->activeSelf();
        setActive(*groups[i], false);
    }
    haveSnapshot_ = true;
    pauseClick(p.soundHolder);
}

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
    back(1, p.crouchButton, !frozen(p.gameController));
    back(2, p.bedButtons, true);
    back(3, p.carControls, true);
    back(4, p.diffButtons, true);
    haveSnapshot_ = false;
    storeSensitivity(world(), p.savedValue);
    pauseClick(p.soundHolder);
}

void PauseMenu::start() { OpenDone = false; }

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

}  // namespace game
