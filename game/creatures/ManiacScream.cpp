/*
 * Sounds the maniac in two ways: the sighting cry takes over the clip of the object's own source,
 * while the scream and the sword hit are played at the holder's position at the time of the call.
 */
#include "game/creatures/ManiacScream.h"

#include "engine/core/transform.h"

namespace game {

void ManiacScream::maniacSeePlayer() {
    Source s(&gameObject());
    s.setClip(seePlayerSound);
    s.play();
}

void ManiacScream::screamAloud() { playAt(world(), scream, transform().position()); }

void ManiacScream::swordHit() { playAt(world(), hitSword, transform().position()); }

void ManiacScream::describe(engine::ClassInfo<ManiacScream>& c) {
    FIELD(c, seePlayerSound);
    FIELD(c, hitSword);
    FIELD(c, scream);
    FIELD(c, screamNow);
    METHOD(c, maniacSeePlayer);
    // Registered by hand because the name differs from the method's: in C++ a member function
    // cannot share its class's name.
    c.method("ManiacScream", &ManiacScream::screamAloud);
    METHOD(c, swordHit);
}

}  // namespace game
