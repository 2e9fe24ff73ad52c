/*
 * While the player stays in the trigger, each call moves at most one held picture piece into the
 * frame. A table ties each inventory flag to its piece number, frame object and hand object, and
 * the first flag found set wins. Clearing that flag keeps the next call from hanging the same
 * piece again.
 */
#include "game/items/PictureFrameZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/day_verbs.h"
#include "game/items/InventoryController.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void PictureFrameZone::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    engine::GameObject* gc = gameController.get();
    InventoryController* inv = gc ? gc->getComponent<InventoryController>() : nullptr;
    // Past this point gc is known to be non-null, since inv was found through it.
    if (!inv) return;
    struct Piece {
        bool InventoryController::*have;
        int piece;
        Obj PictureFrameZone::*inFrame;
        Obj PictureFrameZone::*inHand;
    };
    static const Piece pieces[] = {
        {&InventoryController::havetb1, 1, &PictureFrameZone::tb1Ram, &PictureFrameZone::tb1Hand},
        {&InventoryController::havetb2, 2, &PictureFrameZone::tb2Ram, &PictureFrameZone::tb2Hand},
        {&InventoryController::havetb3, 3, &PictureFrameZone::tb3Ram, &PictureFrameZone::tb3Hand},
        {&InventoryController::havetb4, 4, &PictureFrameZone::tb4Ram, &PictureFrameZone::tb4Hand},
    };
    // With havetb2 and havetb4 both set, this call hangs piece 2 and returns; the next one hangs
    // piece 4.
    for (const Piece& p : pieces) {
        if (!(inv->*p.have)) continue;
        inv->*p.have = false;
        // The day record is optional: without it the piece still goes up, but its number is not
        // reported.
        if (auto* day = gc->getComponent<DayRecord>()) day->pieceHung(p.piece);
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

void PictureFrameZone::describe(engine::ClassInfo<PictureFrameZone>& c) {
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
