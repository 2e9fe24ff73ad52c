/*
 * Opens the page configured under the key "maker" when its button is clicked. The listener is
 * added in start, so btn1 must be set by then; an empty reference leaves the component idle.
 */
#include "game/shell/MakerPageButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/links.h"

namespace game {

void MakerPageButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void MakerPageButton::OnButtonClick() { openConfiguredPage(world(), "maker"); }

void MakerPageButton::describe(engine::ClassInfo<MakerPageButton>& family) {
    for (const char* name : {"clickMoreInfo", "clickMoreInfo2"}) {
        auto& c = family.configuration(name, [](MakerPageButton&) {});
        FIELD(c, btn1);
        METHOD(c, OnButtonClick);
    }
}

}  // namespace game
