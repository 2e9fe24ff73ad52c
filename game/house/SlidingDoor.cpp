/*
 * Moves the door along x each frame while plattaTryck and the end flags allow it. The position
 * after the move then sets or clears those flags and stops the sound at an end.
 */
#include "game/house/SlidingDoor.h"

#include "engine/core/transform.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void SlidingDoor::start() {
    engine::Vec3 p = transform().position();
    transform().setPosition({kShutX, p.y, p.z});
}

void SlidingDoor::update(float dt) {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    if (plattaTryck && !maxH) p.x -= kSpeed * dt;
    if (!plattaTryck && !maxV) p.x += kSpeed * dt;
    t.setPosition(p);
    // Both ends are excluded, so an end's flag holds until the door has really left it. A first
    // opening step of 0.06 from 20.60735 lands between, which clears maxV and lets the next end
    // stop the sound.
    bool between = p.x > kOpenX && p.x < kShutX;
    if (p.x <= kOpenX) {
        maxH = true;
        StopSound();
    } else if (between) {
        stopsound = false;
        maxH = false;
    }
    if (p.x >= kShutX) {
        maxV = true;
        StopSound();
    } else if (between) {
        stopsound = false;
        maxV = false;
    }
}

void SlidingDoor::StartSound() {
    Source(&gameObject()).play();
    startsound = true;
}

void SlidingDoor::StopSound() {
    // update calls this on every frame spent at an end; the flag keeps those repeats from cutting
    // off a sound that StartSound has just begun.
    if (stopsound) return;
    stopsound = true;
    Source(&gameObject()).stop();
}

void SlidingDoor::describe(engine::ClassInfo<SlidingDoor>& c) {
    FIELD(c, plattaTryck);
    FIELD(c, maxH);
    FIELD(c, maxV);
    FIELD(c, stopsound);
    FIELD(c, startsound);
    METHOD(c, StartSound);
    METHOD(c, StopSound);
}

}  // namespace game
