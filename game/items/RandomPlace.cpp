/*
 * Draws one of the prepared places and activates it, and registers the one class under three
 * configuration names that differ in field prefix and number of places.
 */
#include "game/items/RandomPlace.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void RandomPlace::start() {
    // The upper bound must be exclusive: with 3 places this is range(1, 4), giving 1 to 3, so that
    // all[number - 1] stays within the places in use.
    number = world().random().range(1, places + 1);
    engine::Ref<engine::GameObject>* all[] = {&place1, &place2, &place3, &place4};
    if (engine::GameObject* chosen = all[number - 1]->get()) chosen->setActive(true);
}

void RandomPlace::describe(engine::ClassInfo<RandomPlace>& family) {
    struct Config {
        const char* name;
        const char* field;
        int places;
    };
    const Config configs[] = {
        {"RandomDunkPlace", "dunkPlace", 4}, {"RandomKeyPlace", "keyPlace", 3}, {"RandomKofotPlace", "kofotPlace", 3}};
    engine::Ref<engine::GameObject> RandomPlace::*slots[] = {&RandomPlace::place1, &RandomPlace::place2,
                                                             &RandomPlace::place3, &RandomPlace::place4};
    for (const Config& cfg : configs) {
        int n = cfg.places;
        // n is captured by value, so the callback does not depend on this loop's variables.
        auto& c = family.configuration(cfg.name, [n](RandomPlace& p) { p.places = n; });
        for (int i = 0; i < n; ++i) c.field(cfg.field + std::to_string(i + 1), slots[i]);
        FIELD(c, number);
    }
}

}  // namespace game
