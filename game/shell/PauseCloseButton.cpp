/*
 * Subscribes to its button and, on a click, hands its own scene references to PauseMenu::close,
 * which resumes the game. Without a sniffer the click does nothing.
 */
#include "game/shell/PauseCloseButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/PauseMenu.h"

namespace game {

void PauseCloseButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { TaskOnClick(); });
}

void PauseCloseButton::TaskOnClick() {
    // The braces fill PausePanel by position, so the order must match the struct. close needs
    // gameController for its freeze check and savedValue for the sensitivity.
    PausePanel p{optionMenu,  optionButton, joystick,       crouchButton, bedButtons,
                 carControls, diffButtons,  gameController, savedValue,   soundHolder};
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

}  // namespace game
