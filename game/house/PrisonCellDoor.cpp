/*
 * Watches the door's clips and turns a newly started one into a sound, a flipped DoorOpen, a new
 * tag and a routine that finishes the change a second later. That lasts until both sprint flags
 * are set; then doorLoose lets the door drop and finally destroys it. cellTriggerEntered doesn't
 * change DoorOpen itself: it plays the open clip and leaves the rest to update.
 */
#include "game/house/PrisonCellDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/house/AlarmLamp.h"

namespace game {

// DoorOpen is forced to true whatever the scene stored, so the first clip update can react to is
// the close clip. Both helpers are bound here because update uses them from its first frame.
void PrisonCellDoor::start() {
    DoorOpen = true;
    clips_.bind(&gameObject());
    source_.bind(&gameObject());
}

void PrisonCellDoor::update(float) {
    if (!(sprint1Bort && sprint2Bort)) {
        // DoorOpen flips as soon as a clip is noticed, so a clip that plays over many frames
        // starts its sound and routine once; after that only the opposite clip counts.
        if (!DoorOpen) {
            if (clips_.isPlaying("prisondoorOpen")) {
                source_.setClip(doorOpen);
                source_.play();
                DoorOpen = DoorMoving = true;
                gameObject().setTag("Untagged");
                startRoutine(timerDooropen());
            } else {
                DoorMoving = false;
            }
        }
        if (DoorOpen) {
            if (clips_.isPlaying("prisondoorClose")) {
                source_.setClip(doorClose);
                source_.play();
                DoorOpen = false;
                DoorMoving = true;
                gameObject().setTag("Untagged");
                startRoutine(timerDoorclosed());
            } else {
                DoorMoving = false;
            }
        }
        // The latch catches the first frame of the rattle clip; in this class only timerDoorclosed
        // releases it.
        if (!DoorOpen && clips_.isPlaying("prisondoorLocked") && !doorLocked) {
            doorLocked = true;
            timerDoorlocked();
        }
    }
    // doorFree is set before the routine starts, because both sprint flags stay set and would
    // otherwise start a new fall every frame.
    if (sprint1Bort && sprint2Bort && !doorFree) {
        doorFree = true;
        startRoutine(doorLoose());
    }
}

// The name lookup is only a test, and what comes back is the stored reference. Renaming the object
// in the scene therefore gives null here even while the reference is set.
engine::GameObject* PrisonCellDoor::standing(const Obj& o, const char* name) {
    return world().find(name) ? o.get() : nullptr;
}

// The door's own tag is left as update set it, "Untagged", which also stops a hint still waiting
// in timerDoorclosed.
engine::Routine PrisonCellDoor::timerDooropen() {
    co_await engine::wait(kMoveTime);
    DoorMoving = false;
    if (auto* s = standing(sprint1, "Sprint1")) s->setTag("Untagged");
    if (auto* s = standing(sprint2, "Sprint2")) s->setTag("Untagged");
    if (auto* s = standing(sparcle1, "Sparkle1")) s->setActive(false);
    if (auto* s = standing(sparcle2, "Sparkle2")) s->setActive(false);
}

engine::Routine PrisonCellDoor::timerDoorclosed() {
    co_await engine::wait(kMoveTime);
    gameObject().setTag("prisondoorlocked");
    setActive(doorTrigger, true);
    if (auto* s = standing(sprint1, "Sprint1")) s->setTag("sprint1");
    if (auto* s = standing(sprint2, "Sprint2")) s->setTag("sprint2");
    doorLocked = DoorMoving = false;
    co_await engine::wait(kHintAfter);
    // The door may have opened during the wait, and its tag tells. Shut at 0 s, it is locked at 1
    // s and the hint is due at 31 s; if it opens at 10 s and stays open, the tag no longer matches
    // and no sparkle shows.
    if (!gameObject().compareTag("prisondoorlocked")) co_return;
    // The hint shows only the springs that are left.
    if (standing(sprint1, "Sprint1")) setActive(sparcle1, true);
    if (standing(sprint2, "Sprint2")) setActive(sparcle2, true);
}

// The bars' collider comes on and the collider group goes off at once, the door drops after 2 s,
// and it is destroyed 15 s later, 17 s after the routine began.
engine::Routine PrisonCellDoor::doorLoose() {
    if (engine::Collider* bars = firstCollider(galler.get())) bars->setEnabled(true);
    setActive(gallerColliders, false);
    setActive(camSeeTrigger, false);
    co_await engine::wait(kFallAfter);
    setActive(doorTrigger, false);
    if (ChaseRecord* h = hexla.get()) h->playerFreedFromCell();
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
    // With the body no longer kinematic, physics moves the door, and physics engines commonly
    // require a convex mesh for that, so these two changes belong together.
    if (auto* mesh = gameObject().getComponent<engine::MeshCollider>()) mesh->setConvex(true);
    gameObject().setTag("Untagged");
    if (AlarmLamp* lamp = camSound.get(); lamp && world().find("Kameralampa")) lamp->soundOff = true;
    co_await engine::wait(kGoneAfter);
    // This destroys the object that carries the component, so it has to stay the last step.
    world().destroy(&gameObject());
}

void PrisonCellDoor::cellTriggerEntered(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    ChaseRecord* h = hexla.get();
    // Hexla's entry opens the door only while she comes for the player. There is no early return,
    // so her collider also goes through the collision switch below.
    if (o.compareTag("hexla") && h && h->comesForPlayer()) {
        clips_.play("prisondoorOpen");
        setActive(doorTrigger, false);
        h->playerFreedFromCell();
        setActive(camSeeTrigger, false);
    }
    // While the door swings the player walks through it; otherwise whatever entered collides
    // with it again.
    auto* physics = world().system<engine::PhysicsWorld>();
    engine::Collider* own = firstCollider(&gameObject());
    if (!physics || !own) return;
    if (DoorMoving) {
        if (o.compareTag("Player")) physics->ignoreCollision(own, &other, true);
    } else {
        physics->ignoreCollision(own, &other, false);
    }
}

void PrisonCellDoor::describe(engine::ClassInfo<PrisonCellDoor>& c) {
    FIELD(c, DoorOpen);
    FIELD(c, DoorMoving);
    FIELD(c, doorOpen).optional();
    FIELD(c, doorClose).optional();
    FIELD(c, doorLocked);
    FIELD(c, sprint1Bort);
    FIELD(c, sprint2Bort);
    FIELD(c, sprint1);
    FIELD(c, sprint2);
    FIELD(c, doorFree);
    FIELD(c, sparcle1);
    FIELD(c, sparcle2);
    FIELD(c, galler);
    FIELD(c, gallerColliders);
    FIELD(c, doorTrigger).optional();
    FIELD(c, camSeeTrigger);
    FIELD(c, camSound).optional();
    FIELD(c, hexla);
    METHOD(c, timerDooropen);
    METHOD(c, timerDoorclosed);
    METHOD(c, doorLoose);
}

void CellDoorTrigger::onTriggerEnter(engine::Collider& other) {
    // An entry is dropped when no door can be resolved.
    if (PrisonCellDoor* d = door.get()) d->cellTriggerEntered(other);
}

void CellDoorTrigger::describe(engine::ClassInfo<CellDoorTrigger>& c) { FIELD(c, door); }

}  // namespace game
