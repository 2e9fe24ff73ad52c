/*
 * Follows the door's state by polling its clips each frame instead of being told of a move. A
 * starting open or close clip flips doorOpen and takes the tag away, and a routine gives the door
 * its new tag a second later. When doorHealth runs out, the door is smashed, silenced as an
 * obstacle and later destroyed.
 */
#include "game/house/SwingDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace game {

void SwingDoor::start() {
    // Replaces whatever value the registered field held before the start.
    doorHealth = 100;
    clips_.bind(&gameObject());
}

void SwingDoor::update(float) {
    engine::GameObject& o = gameObject();
    // doorDead lets this block run once, although doorHealth stays at or below 0 in the following
    // frames.
    if (doorHealth <= 0 && !doorDead) {
        doorDead = true;
        clips_.play("InnerDoorVSmash");
        o.setTag("Untagged");
        if (auto* c = o.getComponent<engine::Collider>()) c->setEnabled(false);
        if (auto* stop = doorStop.get()) stop->setActive(false);
        playAt(world(), doorDeadLjud, transform().position());
        startRoutine(removeDoor());
    }
    // Only the clips that would change the current state are looked for, so a clip that plays for
    // many frames is handled on its first one.
    if (!doorOpen) {
        bool h = clips_.isPlaying("InnerDoorHOpen");
        if (h || clips_.isPlaying("InnerDoorVOpen")) {
            doorOpen = true;
            o.setTag("Untagged");
            startRoutine(h ? timerDooropen() : timerDoorVopen());
        }
    } else {
        bool h = clips_.isPlaying("InnerDoorHClose");
        if (h || clips_.isPlaying("InnerDoorVClose")) {
            doorOpen = false;
            o.setTag("Untagged");
            startRoutine(h ? timerDoorclosed() : timerDoorVclosed());
        }
    }
}

// The tag is taken by value so that the routine owns its copy across the wait; a reference to the
// caller's temporary string would be dangling by then.
engine::Routine SwingDoor::tagAfter(std::string tag) {
    co_await engine::wait(1.0f);
    gameObject().setTag(tag);
}

engine::Routine SwingDoor::timerDooropen() { return tagAfter("innerdoorHOpen"); }
engine::Routine SwingDoor::timerDoorVopen() { return tagAfter("innerdoorVOpen"); }
engine::Routine SwingDoor::timerDoorclosed() { return tagAfter("innerdoorHClosed"); }
engine::Routine SwingDoor::timerDoorVclosed() { return tagAfter("innerdoorVClosed"); }

engine::Routine SwingDoor::removeDoor() {
    co_await engine::wait(10.0f);
    world().destroy(&gameObject());
}

void SwingDoor::describe(engine::ClassInfo<SwingDoor>& c) {
    FIELD(c, doorOpen);
    FIELD(c, doorHealth);
    FIELD(c, doorDead);
    FIELD(c, doorStop);
    FIELD(c, doorDeadLjud);
}

}  // namespace game
