/*
 * Moves shotgun parts from the player's hand to the table while the player stays in the trigger.
 * The inventory says what is held, the three bools remember what has been laid, and the last part
 * swaps the loose ones for the finished gun and its ammunition.
 */
#include "game/items/ShotgunTable.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/items/InventoryController.h"

namespace game {

void ShotgunTable::start() { source_.bind(&gameObject()); }

void ShotgunTable::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    InventoryController* inv = gameController.get();
    if (!inv) return;
    struct Part {
        bool* onTable;
        engine::Ref<engine::GameObject>* table;
        engine::Ref<engine::GameObject>* hand;
    };
    Part parts[] = {{&shotgunPart1, &shotgunPart1Table, &shotgunPart1Hand},
                    {&shotgunPart2, &shotgunPart2Table, &shotgunPart2Hand},
                    {&shotgunPart3, &shotgunPart3Table, &shotgunPart3Hand}};
    for (int n = 0; n < 3; ++n) {
        Part& p = parts[n];
        if (!inv->holdsShotgunPart(n + 1)) continue;
        setActive(*p.table, true);
        setActive(*p.hand, false);
        setActive(dropObjectButton, false);
        // The trigger fires again on later steps, so this call has to end the holding of the part,
        // or it would be laid and sounded each time. The inventory counts parts from 1.
        inv->shotgunPartLaid(n + 1);
        *p.onTable = true;
        source_.playOneShot(placeObjectSound);
        // Looks at the other two parts, so any order works: for n = 2 the indices are 3 % 3 = 0
        // and 4 % 3 = 1.
        if (*parts[(n + 1) % 3].onTable && *parts[(n + 2) % 3].onTable) {
            setActive(Shotgun, true);
            setActive(moreAmmo, true);
            for (Part& q : parts) setActive(*q.table, false);
        }
    }
}

void ShotgunTable::describe(engine::ClassInfo<ShotgunTable>& c) {
    FIELD(c, gameController);
    FIELD(c, shotgunPart1);
    FIELD(c, shotgunPart2);
    FIELD(c, shotgunPart3);
    FIELD(c, shotgunPart1Table);
    FIELD(c, shotgunPart2Table);
    FIELD(c, shotgunPart3Table);
    FIELD(c, shotgunPart1Hand);
    FIELD(c, shotgunPart2Hand);
    FIELD(c, shotgunPart3Hand);
    FIELD(c, dropObjectButton);
    FIELD(c, Shotgun);
    FIELD(c, moreAmmo);
    FIELD(c, placeObjectSound);
}

}  // namespace game
