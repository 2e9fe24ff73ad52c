/*
 * `hexlaHit` closes the blast in two ways: the first hit raises it, or the routine begun in
 * `start` does when the time is up. From then on each entry is ignored.
 */
#include "game/house/BlastZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/day_verbs.h"
#include "game/common/hexla_verbs.h"
#include "game/player/HurtOverlays.h"

namespace game {

// Looks up only references that are still empty, so ones already set are kept and a second call
// costs little.
void BlastZone::findParts() {
    if (!Hexla)
        if (engine::GameObject* h = world().find("HexlaParent")) Hexla = h->getComponent<ChaseRecord>();
    if (!gameController)
        if (engine::GameObject* g = world().find("GameController")) gameController = g->getComponent<HurtOverlays>();
}

void BlastZone::start() {
    findParts();
    startRoutine(liveTime());
}

engine::Routine BlastZone::liveTime() {
    co_await engine::wait(kLiveFor);
    hexlaHit = true;
}

void BlastZone::onTriggerEnter(engine::Collider& other) {
    if (hexlaHit) return;
    // A blast switched on inside a physics step meets what stands in it before it has started.
    findParts();
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("hexla")) {
        if (ChaseRecord* brain = Hexla.get()) brain->caughtInBlast();
    } else if (o.compareTag("Player")) {
        if (auto* capture = o.getComponent<CaptureRecord>()) capture->playerCaughtInBlast();
        // The overlay routine belongs to `HurtOverlays` but is started on this component.
        if (HurtOverlays* hurt = gameController.get()) startRoutine(hurt->stuckTimer());
    } else {
        return;
    }
    // Reached by either tag, even if the record to notify was missing; other objects returned
    // above.
    hexlaHit = true;
}

void BlastZone::describe(engine::ClassInfo<BlastZone>& c) {
    FIELD(c, Hexla).optional();
    FIELD(c, gameController).optional();
    FIELD(c, hexlaHit);
    METHOD(c, liveTime);
}

}  // namespace game
