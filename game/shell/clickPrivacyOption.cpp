/*
 * Swaps the object in menuButtons for the one in GDPRmenu when btn1 is clicked.
 */
#include "game/shell/clickPrivacyOption.h"

#include "engine/ui/elements.h"

namespace game {

void clickPrivacyOption::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void clickPrivacyOption::OnButtonClick() {
    // Each reference is tested on its own, so an empty one does not stop the other switch.
    if (auto* o = GDPRmenu.get()) o->setActive(true);
    if (auto* o = menuButtons.get()) o->setActive(false);
}

void clickPrivacyOption::describe(engine::ClassInfo<clickPrivacyOption>& c) {
    FIELD(c, GDPRmenu);
    FIELD(c, menuButtons);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
