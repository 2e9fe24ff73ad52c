#include "game/shell/clickPrivacyOption.h"

#include "engine/ui/elements.h"

namespace game {

void clickPrivacyOption::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void clickPrivacyOption::OnButtonClick() {
    if (auto* o = GDPRmenu.get()) o->setActive(true);
    if (auto* o = menuButtons.get()) o->setActive(false);
}

void clickPrivacyOption::describe(engine::ClassInfo<clickPrivacyOption>& c) {
    c.field("GDPRmenu", &clickPrivacyOption::GDPRmenu)
        .field("menuButtons", &clickPrivacyOption::menuButtons)
        .field("btn1", &clickPrivacyOption::btn1)
        .method("OnButtonClick", &clickPrivacyOption::OnButtonClick);
}

}  // namespace game
