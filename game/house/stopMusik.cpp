#include "game/house/stopMusik.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/enemies/engine_io.h"

namespace game {

void stopMusik::start() {
    if (world().settings().getInt("musikOnOff") != 0)
        io::audioStop(&gameObject());
    else
        io::audioPlay(&gameObject());
}

void stopMusik::turnOff() {
    musicOnOff = false;
    world().settings().setInt("musikOnOff", 1);
    io::audioStop(&gameObject());
}

void stopMusik::turnOn() {
    musicOnOff = true;
    world().settings().setInt("musikOnOff", 0);
    io::audioPlay(&gameObject());
}

void stopMusik::describe(engine::ClassInfo<stopMusik>& c) {
    FIELD(c, musicOnOff);
    METHOD(c, turnOff);
    METHOD(c, turnOn);
}

}  // namespace game
