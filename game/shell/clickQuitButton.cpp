/*
 * Passes a click on btn1 to the host application as a static call, then sounds it through the
 * holder in ljudHolder.
 */
#include "game/shell/clickQuitButton.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/elements.h"
#include "game/shell/ButtonClicks.h"

namespace game {

void clickQuitButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void clickQuitButton::OnButtonClick() {
    // The class name comes from the configuration and the method name from hostMethod. Without
    // services the host call is skipped, but the click still sounds.
    if (auto* s = world().system<engine::Services>()) s->hostBridge.callStatic(s->config.hostClass, hostMethod);
    if (auto* clicks = ljudHolder.get()) clicks->clickButton();
}

void clickQuitButton::describe(engine::ClassInfo<clickQuitButton>& c) {
    using Q = clickQuitButton;
    c.field("ljudHolder", &Q::ljudHolder)
        .field("buttonPressed", &Q::buttonPressed)
        .field("buttonsounds", &Q::buttonsounds)
        .field("btn1", &Q::btn1)
        .method("OnButtonClick", &Q::OnButtonClick);
}

}  // namespace game
