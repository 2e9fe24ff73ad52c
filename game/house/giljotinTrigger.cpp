#include "game/house/giljotinTrigger.h"

#include "engine/scene/registry.h"

namespace game {

void giljotinTrigger::describe(engine::ClassInfo<giljotinTrigger>& c) {
    using G = giljotinTrigger;
    c.field("melon", &G::melon)
        .field("deladMelon", &G::deladMelon)
        .field("Hexla", &G::Hexla)
        .field("spawnObject", &G::spawnObject)
        .field("ObjectLjud", &G::ObjectLjud)
        .field("meloninPlace", &G::meloninPlace)
        .field("spak", &G::spak)
        .field("keyShow", &G::keyShow);
}

}  // namespace game
