/*
 * Registers the component's fields with the scene registry and defines no behaviour of its own.
 */
#include "game/house/giljotinTrigger.h"

#include "engine/scene/registry.h"

namespace game {

void giljotinTrigger::describe(engine::ClassInfo<giljotinTrigger>& c) {
    FIELD(c, melon);
    FIELD(c, deladMelon);
    FIELD(c, Hexla);
    FIELD(c, spawnObject);
    FIELD(c, ObjectLjud);
    FIELD(c, meloninPlace);
    FIELD(c, spak);
    FIELD(c, keyShow);
}

}  // namespace game
