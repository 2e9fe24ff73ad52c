/*
 * Tells ChaseRecord when the player enters, stays in or leaves a hiding trigger. One class serves
 * three configurations: with hole_ set the reports go through playerHidesInHole, otherwise through
 * playerHidesInZone. Only the hideTrigger setup sets it.
 */
#include "game/player/HideZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

namespace {
bool isPlayer(const engine::Collider& c) { return c.gameObject().compareTag("Player"); }
}  // namespace

void HideZone::onTriggerEnter(engine::Collider& other) {
    if (hole_ || !isPlayer(other)) return;
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerHidesInZone(true);
}

// The hole reports true on each stay call instead of once on entry, so a state cleared in between
// is set again while the player remains.
void HideZone::onTriggerStay(engine::Collider& other) {
    if (!hole_ || !isPlayer(other)) return;
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerHidesInHole(true);
}

void HideZone::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    ChaseRecord* ai = on<ChaseRecord>(hexla);
    if (!ai) return;
    // Exit has to clear through the same method that reported the entry.
    if (hole_)
        ai->playerHidesInHole(false);
    else
        ai->playerHidesInZone(false);
}

void HideZone::describe(engine::ClassInfo<HideZone>& family) {
    // The hole's eye and the cell's door are keys the scenes give that nothing reads.
    auto& hole = family.configuration("hideTrigger", [](HideZone& z) { z.hole_ = true; });
    FIELD(hole, hexla);
    hole.sceneKey("hexlaEye");
    auto& wardrobe = family.configuration("gardeTrigger", [](HideZone&) {});
    FIELD(wardrobe, hexla);
    auto& cell = family.configuration("closePrisonDoorSimple", [](HideZone&) {});
    FIELD(cell, hexla);
    cell.sceneKey("prisonDoor");
    cell.sceneKey("doorClosed");
}

}  // namespace game
