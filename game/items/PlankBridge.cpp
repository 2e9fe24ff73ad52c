/*
 * Covers three parts of the plank bridge: a zone that shows the highlight and the place button to
 * a player holding a plank, a button that asks the inventory to place it, and a passage that stops
 * colliding with the player. Zone and button do not call each other; both work through the
 * InventoryController.
 */
#include "game/items/PlankBridge.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/items/InventoryController.h"

namespace game {

namespace {
bool isPlayer(const engine::Collider& c) { return c.gameObject().compareTag("Player"); }
}  // namespace

// Called with true on enter and false on stay, so a plank picked up inside the zone is noticed
// without leaving it.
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
    // The flag tests come first, so the world is searched by tag only on an entry with the hole
    // open and the hint not yet shown.
    if (entering && !startText && holeOpen && world().findWithTag("plankawalk")) {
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
    // The highlight and the button are hidden even when no inventory is found.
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

void PlankPlaceButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void PlankPlaceButton::OnButtonClick() {
    if (InventoryController* inv = gameController.get()) inv->placePlankaHole();
}

void PlankPlaceButton::describe(engine::ClassInfo<PlankPlaceButton>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

// The spot's own collider is its solid one: the trigger beside it only tells who comes near.
void PlankPassage::onTriggerEnter(engine::Collider& other) {
    engine::Collider* own = nullptr;
    for (engine::Collider* c : gameObject().getComponents<engine::Collider>())
        if (!c->isTrigger) {
            own = c;
            break;
        }
    auto* physics = world().system<engine::PhysicsWorld>();
    // Without a solid collider there is no pair to ignore.
    if (!own || !physics) return;
    // The tag test is the third argument: true for the player makes the pair ignore each other,
    // while false for anything else keeps it colliding.
    physics->ignoreCollision(own, &other, other.gameObject().compareTag("Player"));
}

void PlankPassage::describe(engine::ClassInfo<PlankPassage>&) {}

}  // namespace game
