#include "game/house/GuillotineTrigger.h"

#include "engine/scene/registry.h"

namespace game {

void GuillotineTrigger::describe(engine::ClassInfo<GuillotineTrigger>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, melon).optional();
    FIELD(c, deladMelon).optional();
    FIELD(c, Hexla).optional();
    FIELD(c, spawnObject).optional();
    FIELD(c, ObjectLjud).optional();
    FIELD(c, meloninPlace);
    FIELD(c, spak).optional();
    FIELD(c, keyShow).optional();
}

}  // namespace game
