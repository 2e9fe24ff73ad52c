/*
 * Plays or stops the source and stores the choice, which start() reads back to decide whether to
 * play.
 */
#include "game/music/MusicSwitch.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"

namespace game {

void MusicSwitch::start() {
    source.bind(&gameObject());
    if (world().settings().getInt(keys::musikOnOff) != 0)
        source.stop();
    else
        source.play();
}

void MusicSwitch::turnOff() {
    musicOnOff = false;
    // The stored value is the inverse of `musicOnOff`: off is false in the field but 1 in the
    // setting.
    world().settings().setInt(keys::musikOnOff, 1);
    source.stop();
}

void MusicSwitch::turnOn() {
    musicOnOff = true;
    world().settings().setInt(keys::musikOnOff, 0);
    source.play();
}

void MusicSwitch::describe(engine::ClassInfo<MusicSwitch>& c) {
    FIELD(c, musicOnOff);
    METHOD(c, turnOff);
    METHOD(c, turnOn);
}

}  // namespace game
