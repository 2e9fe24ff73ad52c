#include "game/shell/PauseButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/PauseMenu.h"

namespace game {

void PauseButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { TaskOnClick(); });
}

void PauseButton::TaskOnClick() {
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

}  // namespace game
