/*
 * Turns presses into the ray's destroyTrap flag and empties the bar when it is not being held. The
 * ray writes seeTrap, and a press counts only while that is true.
 */
#include "game/items/BearTrapReleaseButton.h"

#include "engine/scene/registry.h"
#include "game/items/BearTrapReleaseRay.h"

namespace game {

namespace {
void setFill(const engine::Ref<engine::Image>& bar, float fill) {
    if (engine::Image* i = bar.get()) i->setFillAmount(fill);
}
}  // namespace

void BearTrapReleaseButton::start() { setFill(removeBar, 0); }

void BearTrapReleaseButton::onPointerDown() {
    BearTrapReleaseRay* ray = rayHolder.get();
    if (seeTrap) {
        PressButton = true;
        // PressButton merely stops the drain; the filling is done by the ray, which looks at this
        // flag.
        if (ray) ray->destroyTrap = true;
    } else {
        setFill(removeBar, 0);
        if (ray) ray->destroyTrap = false;
    }
}

void BearTrapReleaseButton::onPointerUp() {
    PressButton = false;
    if (BearTrapReleaseRay* ray = rayHolder.get()) ray->destroyTrap = false;
}

void BearTrapReleaseButton::update(float dt) {
    engine::Image* bar = removeBar.get();
    if (!bar) return;
    if (!PressButton) bar->setFillAmount(bar->fillAmount() - kDrainRate * dt);
    // Comes after the drain and ignores PressButton, so losing sight of the trap empties the bar
    // even under a held finger.
    if (!seeTrap) bar->setFillAmount(0);
}

void BearTrapReleaseButton::describe(engine::ClassInfo<BearTrapReleaseButton>& c) {
    FIELD(c, removeBar);
    FIELD(c, PressButton);
    FIELD(c, rayHolder);
    FIELD(c, seeTrap);
}

}  // namespace game
