/*
 * Binds a button to a call into the host application, followed by a click sound. One class serves
 * two registered names, which differ only in the hostMethod that their configuration sets.
 */
#include "game/shell/HostCallButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/MenuClickSounds.h"
#include "game/shell/links.h"

namespace game {

void HostCallButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void HostCallButton::OnButtonClick() {
    callHost(world(), hostMethod);
    if (auto* clicks = ljudHolder.get()) clicks->clickButton();
}

void HostCallButton::describe(engine::ClassInfo<HostCallButton>& family) {
    struct Button {
        const char* name;
        const char* method;
    };
    for (Button b : {Button{"clickQuitButton", "onExit"}, Button{"ClickMoregamesButton", "onShowMore"}}) {
        // The method pointer is captured by value because b ends with each pass; the string
        // literal it points to lives on.
        auto& c = family.configuration(b.name, [m = b.method](HostCallButton& h) { h.hostMethod = m; });
        FIELD(c, ljudHolder);
        FIELD(c, buttonPressed);
        FIELD(c, buttonsounds);
        FIELD(c, btn1);
        METHOD(c, OnButtonClick);
    }
}

}  // namespace game
