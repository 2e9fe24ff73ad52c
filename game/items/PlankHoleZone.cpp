/*
 * Shows the highlight and the place button, and sets plankaHighlighted, when the player is in the
 * trigger with a plank. Enter and stay both go through inside(), and exit switches all three off.
 * An entry without a plank can start the one-time hint instead.
 */
#include "game/items/PlankHoleZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/items/InventoryController.h"

namespace game {

namespace {

bool isPlayer(const engine::Collider& c) { return c.gameObject().compareTag("Player"); }

}  // namespace

// Only the enter callback passes true. If the hole opens while the player already stands in the
// zone, the hint waits until the player leaves and comes in again.
void PlankHoleZone::inside(bool entering) {
    InventoryController* inv = gameController.get();
    if (!inv) return;
    if (inv->haveplanka) {
        setActive(highlightPlanka, true);
        inv->plankaHighlighted = true;
        setActive(PlaceButton, true);
        return;
    }
    setActive(highlightPlanka, false);
    inv->plankaHighlighted = false;
    if (entering && !startText && holeOpen && world().findWithTag("plankawalk")) {
        // Set along with the timer call, so later entries fail the test above.
        startText = true;
        inv->PlanktextTimer();
    }
}

void PlankHoleZone::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) inside(true);
}

void PlankHoleZone::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) inside(false);
}

void PlankHoleZone::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    setActive(highlightPlanka, false);
    if (InventoryController* inv = gameController.get()) inv->plankaHighlighted = false;
    setActive(PlaceButton, false);
}

engine::Routine PlankHoleZone::textTimer() {
    co_await engine::wait(3.0f);
    setActive(text, true);
    co_await engine::wait(3.0f);
    setActive(text, false);
}

void PlankHoleZone::describe(engine::ClassInfo<PlankHoleZone>& c) {
    FIELD(c, gameController);
    FIELD(c, highlightPlanka);
    FIELD(c, holeOpen);
    FIELD(c, startText);
    FIELD(c, PlaceButton);
    FIELD(c, text);
    METHOD(c, textTimer);
}

}  // namespace game
