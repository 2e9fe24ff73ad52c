/*
 * Stores the new menu state, swaps the two objects of the base menu for the two of the option
 * panel and finishes with the click sound.
 */
#include "game/shell/ClickPlayButton.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/MenuClickSounds.h"

namespace game {

void ClickPlayButton::TaskOnClick() {
    // ContinuePanelButton writes 3 to the same key, so the stored value tells which of the two
    // buttons was pressed last.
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

}  // namespace game
