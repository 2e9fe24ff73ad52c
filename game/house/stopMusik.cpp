/*
 * Switches this object's music on or off and keeps the choice in the settings, where start reads
 * it back.
 */
#include "game/house/stopMusik.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"

namespace game {

void stopMusik::start() {
    source.bind(&gameObject());
    // The stored value runs opposite to musicOnOff: 0 plays the music, and any other value stops
    // it.
    if (world().settings().getInt("musikOnOff") != 0)
        source.stop();
    else
        source.play();
}

void stopMusik::turnOff() {
    musicOnOff = false;
    world().settings().setInt("musikOnOff", 1);
    source.stop();
}

void stopMusik::turnOn() {
    musicOnOff = true;
    world().settings().setInt("musikOnOff", 0);
    source.play();
}

void stopMusik::describe(engine::ClassInfo<stopMusik>& c) {
    FIELD(c, musicOnOff);
    METHOD(c, turnOff);
    METHOD(c, turnOn);
}

}  // namespace game
