/*
 * Swaps the menu buttons for the options menu once a press is over, and moves its own object to a
 * fixed local position.
 */
#include "game/shell/OldOptionsButton.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void OldOptionsButton::update(float) {
    // A set buttonPressed waits until no finger touches the screen; clearing it below makes one
    // press act once.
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

}  // namespace game
