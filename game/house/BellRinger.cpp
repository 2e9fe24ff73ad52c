/*
 * `ring` only raises a flag that `update` uses up, so several requests before one frame make one
 * ring.
 */
#include "game/house/BellRinger.h"

namespace game {

void BellRinger::update(float) {
    if (!startKlock) return;
    startKlock = false;
    Source(&gameObject()).playOneShot(klockljud);
    // Found by name: the string must match the method registered in `describe`.
    invoke("playSquidSound", kSecondSoundAfter);
    Clips(&gameObject()).play("Klocka");
}

void BellRinger::playSquidSound() { Source(&gameObject()).playOneShot(SquidSound); }

void BellRinger::describe(engine::ClassInfo<BellRinger>& c) {
    FIELD(c, startKlock);
    FIELD(c, klockljud);
    FIELD(c, SquidSound);
    METHOD(c, playSquidSound);
}

}  // namespace game
