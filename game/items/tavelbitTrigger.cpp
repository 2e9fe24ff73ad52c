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
    static const Piece pieces[] = {
        {&InventoryController::havetb1, &startNewDay::tavelbit1, &tavelbitTrigger::tb1Ram, &tavelbitTrigger::tb1Hand},
        {&InventoryController::havetb2, &startNewDay::tavelbit2, &tavelbitTrigger::tb2Ram, &tavelbitTrigger::tb2Hand},
        {&InventoryController::havetb3, &startNewDay::tavelbit3, &tavelbitTrigger::tb3Ram, &tavelbitTrigger::tb3Hand},
        {&InventoryController::havetb4, &startNewDay::tavelbit4, &tavelbitTrigger::tb4Ram, &tavelbitTrigger::tb4Hand},
    };
    for (const Piece& p : pieces) {
        if (!(inv->*p.have)) continue;
        inv->*p.have = false;
        if (auto* day = gc->getComponent<startNewDay>()) day->*p.hangs = true;
        auto show = [](const Obj& o, bool on) {
            if (auto* g = o.get()) g->setActive(on);
        };
        show(this->*p.inFrame, true);
        show(this->*p.inHand, false);
        show(dropObjectButton, false);
        show(mittenRing, false);
        if (auto* s = soundHolder.get()) s->tavelbitPlace();
        return;
    }
}

void tavelbitTrigger::describe(engine::ClassInfo<tavelbitTrigger>& c) {
    using T = tavelbitTrigger;
    c.field("gameController", &T::gameController)
        .field("tb1Ram", &T::tb1Ram)
        .field("tb2Ram", &T::tb2Ram)
        .field("tb3Ram", &T::tb3Ram)
        .field("tb4Ram", &T::tb4Ram)
        .field("tb1Hand", &T::tb1Hand)
        .field("tb2Hand", &T::tb2Hand)
        .field("tb3Hand", &T::tb3Hand)
        .field("tb4Hand", &T::tb4Hand)
        .field("dropObjectButton", &T::dropObjectButton)
        .field("mittenRing", &T::mittenRing)
        .field("soundHolder", &T::soundHolder);
}

}  // namespace game
