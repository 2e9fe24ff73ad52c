/*
 * Casts a ray each frame and, on a trap that holds the player, works the release bar together with
 * the button component. The ray tells the button through seeTrap that a trap is in view, and the
 * button answers through destroyTrap that it is held. A full bar leads to openTrap.
 */
#include "game/items/BearTrapReleaseRay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/items/BearTrap.h"
#include "game/items/BearTrapReleaseButton.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"

namespace game {

namespace {
// The button component is looked up on the image's own object; a missing image or component gives
// null.
BearTrapReleaseButton* releaseButton(const engine::Ref<engine::Image>& image) {
    engine::Image* i = image.get();
    return i ? i->gameObject().getComponent<BearTrapReleaseButton>() : nullptr;
}
}  // namespace

// 256 is bit 8 alone, so the inverted mask has every bit but that one. Inverting it a second time
// would undo this.
void BearTrapReleaseRay::start() { layerMask = ~layerMask; }

void BearTrapReleaseRay::update(float dt) {
    engine::GameObject* origin = SeeRay.get();
    if (!origin) return;
    const engine::Transform& t = origin->transform();
    Hit hit;
    if (!raycast(world(), t.position(), t.forward(), kRayLength, hit, static_cast<uint32_t>(layerMask)) ||
        hit.object->compareTag("golv")) {
        lookAway();
        return;
    }
    // A trap gets this tag only when it catches the player, so one still lying open does not
    // match.
    if (!hit.object->compareTag(BearTrap::kHoldingTag)) return;  // something else: as it was
    setImageEnabled(button, true);
    if (auto* b = releaseButton(button)) b->seeTrap = true;
    engine::Image* bar = removeBar.get();
    if (!bar) return;
    if (destroyTrap) bar->setFillAmount(bar->fillAmount() + kFillRate * dt);
    // The test is for exactly 1, so the fill has to be capped there: 0.995 plus a step of 0.01
    // would otherwise pass it by.
    if (bar->fillAmount() == 1) {
        bar->setFillAmount(0);
        openTrap(*hit.object);
    }
}

// Gives back the speeds and body height that BearTrap::catchPlayer changed, and turns the controls
// on. Without a player those two steps are skipped and the rest still runs.
void BearTrapReleaseRay::openTrap(engine::GameObject& trap) {
    world().destroy(&trap);
    FirstPersonController* fps = player.get();
    if (fps) fps->setSpeeds(FirstPersonController::kStanding);
    setActive(joystick, true);
    setActive(crawlButton, true);
    setActive(allBedButtons, true);
    if (auto* b = releaseButton(button)) b->seeTrap = false;
    if (auto* body = fps ? fps->gameObject().getComponent<engine::CharacterController>() : nullptr)
        body->height = CrouchButton::kStandHeight;
    setImageEnabled(button, false);
    destroyTrap = false;
    bool nightmare = world().settings().getInt("NightMareOnOff") != 0;
    Source(&gameObject()).playOneShot(nightmare ? removeBeartrapOrganicSound : removeBeartrapSound);
}

void BearTrapReleaseRay::lookAway() {
    if (auto* b = releaseButton(button)) b->seeTrap = false;
    setImageEnabled(button, false);
    // Only a new press sets this again, so a finger kept down while looking away does not resume
    // the filling.
    destroyTrap = false;
}

void BearTrapReleaseRay::describe(engine::ClassInfo<BearTrapReleaseRay>& c) {
    FIELD(c, layerMask);
    FIELD(c, button);
    FIELD(c, removeBar);
    FIELD(c, SeeRay);
    FIELD(c, destroyTrap);
    FIELD(c, player);
    FIELD(c, joystick);
    FIELD(c, crawlButton);
    FIELD(c, allBedButtons);
    FIELD(c, removeBeartrapSound);
    FIELD(c, removeBeartrapOrganicSound);
}

}  // namespace game
