/*
 * Plays a clip once when a collider with the configured tag enters the trigger; registration gives
 * the class two scene names that differ in field name and tag.
 */
#include "game/house/TouchSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void TouchSound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(touchTag)) Source(&gameObject()).playOneShot(clip);
}

void TouchSound::registerConfigurations(engine::Registry& r) {
    struct Config {
        const char* cls;
        const char* field;
        const char* tag;
    };
    static constexpr Config configs[] = {
        {"onlySound", "ObjectLjud", "golv"},
        {"boxFall", "boxLjud", "Terrain"},
    };
    for (const Config& c : configs) {
        // Each lambda owns its tag, so onlySound reacts to golv and boxFall to Terrain.
        std::string tag = c.tag;
        r.add<TouchSound>(c.cls)
            .configure([tag](TouchSound& s) { s.touchTag = tag; })
            .field(c.field, &TouchSound::clip);
    }
}

}  // namespace game
