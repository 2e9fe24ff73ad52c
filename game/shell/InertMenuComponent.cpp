/*
 * Registers twelve component names for one empty class. The setup function given with each name
 * changes nothing, so the names differ only in how they are looked up.
 */
#include "game/shell/InertMenuComponent.h"

#include "engine/scene/registry.h"

namespace game {

void InertMenuComponent::describe(engine::ClassInfo<InertMenuComponent>& family) {
    for (const char* name : {"pressBackButtonHelpmenu", "pressHelpButton", "PressCloseButton", "PressOptionButton",
                             "CloseOptionButton", "ClickBackButton", "ClickCloseButton", "StartTheApp", "MyAppStart",
                             "PressNoThanks", "DestroyInMainScene", "PressBackButton"})
        family.configuration(name, [](InertMenuComponent&) {});
}

}  // namespace game
