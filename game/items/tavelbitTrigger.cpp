/*
 * Hangs the picture pieces the player carries, one per trigger call, while the player stays in the
 * zone. InventoryController says which piece is held; hanging it clears that flag, records the
 * piece in startNewDay on the same game object, shows it in the frame and hides it in the hand.
 */
#include "game/items/tavelbitTrigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/flow/startNewDay.h"
#include "game/house/soundEffects.h"
#include "game/items/InventoryController.h"

namespace game {

void tavelbitTrigger::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    engine::GameObject* gc = gameController.get();
    InventoryController* inv = gc ? gc->getComponent<InventoryController>() : nullptr;
    if (!inv) return;
    struct Piece {
        bool InventoryController::*have;
        bool startNewDay::*hangs;
        Obj tavelbitTrigger::*inFrame;
        Obj tavelbitTrigger::*inHand;
    };
    // The entries point to members, not to objects, so one static table serves any instance of the
    // trigger.
    static const Piece pieces[] = {
        {&InventoryController::havetb1, &startNewDay::tavelbit1, &tavelbitTrigger::tb1Ram, &tavelbitTrigger::tb1Hand},
        {&InventoryController::havetb2, &startNewDay::tavelbit2, &tavelbitTrigger::tb2Ram, &tavelbitTrigger::tb2Hand},
        {&InventoryController::havetb3, &startNewDay::tavelbit3, &tavelbitTrigger::tb3Ram, &tavelbitTrigger::tb3Hand},
        {&InventoryController::havetb4, &startNewDay::tavelbit4, &tavelbitTrigger::tb4Ram, &tavelbitTrigger::tb4Hand},
    };
    for (const Piece& p : pieces) {
        if (!(inv->*p.have)) continue;
        // Cleared so that the next trigger call does not hang the same piece again.
        inv->*p.have = false;
        // gc cannot be null here, since inv was fetched from it.
        if (auto* day = gc->getComponent<startNewDay>()) day->*p.hangs = true;
        auto show = [](const Obj& o, bool on) {
            if (auto* g = o.get()) g->setActive(on);
        };
        show(this->*p.inFrame, true);
        show(this->*p.inHand, false);
        show(dropObjectButton, false);
        show(mittenRing, false);
        if (auto* s = soundHolder.get()) s->tavelbitPlace();
        // One piece per call, lowest number first: with pieces 2 and 4 held, this call hangs 2 and
        // the next one 4.
        return;
    }
}

void tavelbitTrigger::describe(engine::ClassInfo<tavelbitTrigger>& c) {
    FIELD(c, gameController);
    FIELD(c, tb1Ram);
    FIELD(c, tb2Ram);
    FIELD(c, tb3Ram);
    FIELD(c, tb4Ram);
    FIELD(c, tb1Hand);
    FIELD(c, tb2Hand);
    FIELD(c, tb3Hand);
    FIELD(c, tb4Hand);
    FIELD(c, dropObjectButton);
    FIELD(c, mittenRing);
    FIELD(c, soundHolder);
}

}  // namespace game
