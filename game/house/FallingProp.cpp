/*
 * Turns a trigger contact into a timed sequence chosen by kind. onTriggerEnter() sorts what came
 * in: the player, the reset floor, or a floor, which starts contact(). That routine alerts Hexla,
 * plays the sound, swaps the marker and then branches on kind to settle the prop, destroy it or
 * leave it loose. The sequence spans several waits, so contacts can overlap; touchGround, notMore
 * and settledName_ keep the once-only steps from repeating.
 */
#include "game/house/FallingProp.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"

namespace game {

using Kind = FallingProp::Kind;

namespace {
// Members whose first floor contact is their only one.
bool guarded(Kind k) { return k == Kind::objectFallFloor || k == Kind::ObjectFallFloorDestroys; }

// Members whose alert lets her restart her safety clock.
bool resetsSafeTimer(Kind k) {
    return k != Kind::ObjectFallFloorDestroys && k != Kind::ObjectFallFloorMultiple && k != Kind::noiceObjectFalls;
}

// Members that a player who touches the fallen prop walks through.
bool walkThrough(Kind k) {
    return k == Kind::objectSoundAndDestroys || k == Kind::KartongMakeSound || k == Kind::PlanksMakesSound;
}
}  // namespace

void FallingProp::start() {
    // When the object is found, its record replaces whatever the scene had set; otherwise the
    // scene's reference stays.
    if (engine::GameObject* h = world().find("HexlaParent")) Hexla = h->getComponent<ChaseRecord>();
    if (kind == Kind::HandObjectFalls)
        if (engine::GameObject* p = world().find("ObjectResetPoint")) objectResetPos = &p->transform();
}

void FallingProp::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player") && walkThrough(kind)) {
        // The pair is switched off only at an entry made after HaveMakedSound() has set the flag;
        // before that the prop still blocks the player.
        if (haveMakedSound) ignoreCollisions(world(), firstCollider(ParentObject.get()), &o);
        return;
    }
    if (o.compareTag("resetfloor") && kind == Kind::HandObjectFalls) {
        engine::GameObject* prop = ParentObject.get();
        engine::Transform* home = objectResetPos.get();
        // The trigger moves with the prop, so the prop itself is sent home. Without a reset point
        // it stays where it fell.
        if (prop && home) prop->transform().setPosition(home->position());
        return;
    }
    // Only noiceObjectFalls also counts "grus" as floor; for the other kinds that tag does
    // nothing.
    bool floor = o.compareTag("golv") || (kind == Kind::noiceObjectFalls && o.compareTag("grus"));
    if (floor) startRoutine(contact());
}

// Switches off only the first trigger found. contact() calls this before its long wait, so that a
// prop still bouncing does not start further contacts while it waits to settle.
void FallingProp::ownTriggerOff() {
    for (auto* c : gameObject().getComponents<engine::Collider>())
        if (c->isTrigger) {
            c->setEnabled(false);
            return;
        }
}

// Freezes the prop where it lies. Colliders go off and the body turns kinematic in the same call,
// because a dynamic body without colliders would drop through the floor.
void FallingProp::settle() {
    engine::GameObject* prop = ParentObject.get();
    if (!prop) return;
    if (kind == Kind::ljusstakeFallFloar) {
        // The candlestick loses every capsule and box collider; the other kinds lose just the
        // first collider.
        for (auto* c : prop->getComponents<engine::CapsuleCollider>()) c->setEnabled(false);
        for (auto* c : prop->getComponents<engine::BoxCollider>()) c->setEnabled(false);
    } else {
        if (engine::Collider* c = firstCollider(prop)) c->setEnabled(false);
    }
    if (auto* body = prop->getComponent<engine::RigidBody>()) body->setKinematic(true);
    if (kind == Kind::objectsFallFloorTavla) {
        nameIt();
        return;
    }
    // Members without a repeat guard settle once per contact; the suffix goes on once only, or
    // the furniture reset, which looks for "<name>(Clone)", would never find the prop again.
    if (settledName_) return;
    settledName_ = true;
    prop->setName(prop->name() + "(Clone)");
}

void FallingProp::nameIt() {
    // This kind never switches its trigger off, so several contacts can each reach settle(); the
    // flag keeps the name from growing to "(Clone)(Clone)".
    if (notMore) return;
    notMore = true;
    if (engine::GameObject* prop = ParentObject.get()) prop->setName(prop->name() + "(Clone)");
}

engine::Routine FallingProp::contact() {
    if (guarded(kind)) {
        // Test and set have no wait between them, so a second contact ends here even while the
        // first is still waiting.
        if (touchGround) co_return;
        touchGround = true;
    }
    ChaseRecord* hexla = Hexla.get();
    if (hexla) hexla->hearNoise(true, resetsSafeTimer(kind));
    if (kind == Kind::objectsFallFloorTavla) {
        // An empty list plays nothing rather than reading past its end.
        if (!ObjectLjudList.empty())
            Source(&gameObject())
                .playOneShot(ObjectLjudList[static_cast<size_t>(
                    world().random().range(0, static_cast<int>(ObjectLjudList.size())))]);
    } else if (kind != Kind::noiceObjectFalls) {
        Source(&gameObject()).playOneShot(ObjectLjud);
    }

    // Swap-and-remove: the marker this swap renamed goes 0.5 s later (two swaps in one frame
    // would otherwise both find one old marker by name and leave the other standing).
    engine::Transform& t = transform();
    // Held as a Ref because the marker may be gone after the wait. The raw hexla pointer is not
    // used past this swap, and ParentObject is looked up again after each later wait for the same
    // reason.
    engine::Ref<engine::GameObject> renamed;
    if (hexla) renamed = hexla->swapMarker(spawnObject.get(), t.position(), t.rotation());
    if (renamed) {
        co_await engine::wait(ChaseRecord::kOldMarkerLife);
        if (engine::GameObject* o = renamed.get()) world().destroy(o);
    }

    // These waits begin after the marker's. ObjectFallFloorDestroys, for example, settles 3 s
    // later and is destroyed 10 s after that, about 13.5 s after contact when a marker was renamed
    // and 13 s when none was.
    switch (kind) {
        case Kind::objectFallFloor:
        case Kind::ObjectFallFloorMultiple:
            ownTriggerOff();
            co_await engine::wait(5.0f);
            settle();
            break;
        case Kind::ljusstakeFallFloar:
            ownTriggerOff();
            co_await engine::wait(3.0f);
            settle();
            break;
        case Kind::ObjectFallFloorDestroys:
            ownTriggerOff();
            co_await engine::wait(3.0f);
            settle();
            co_await engine::wait(10.0f);
            if (engine::GameObject* prop = ParentObject.get()) world().destroy(prop);
            break;
        case Kind::objectSoundAndDestroys:
            // Runs beside the wait below: the prop can be walked through from 2 s on and is gone
            // at 10 s.
            startRoutine(HaveMakedSound());
            co_await engine::wait(10.0f);
            if (engine::GameObject* prop = ParentObject.get()) world().destroy(prop);
            break;
        case Kind::KartongMakeSound:
        case Kind::PlanksMakesSound:
            startRoutine(HaveMakedSound());
            break;
        case Kind::objectsFallFloorTavla:
            co_await engine::wait(6.0f);
            settle();
            break;
        case Kind::noiceObjectFalls:
            // This kind has no ParentObject field; the component sits on the falling object
            // itself, so its own body is frozen and its own object destroyed.
            if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(true);
            startRoutine(destroy());
            break;
        // Nothing is switched off, so the prop stays loose and every new floor contact raises the
        // alert and the sound again.
        case Kind::HandObjectFalls:
            break;
    }
}

engine::Routine FallingProp::HaveMakedSound() {
    co_await engine::wait(2.0f);
    haveMakedSound = true;
}

// Destroys the object that carries this component, unlike the branches in contact() that destroy
// ParentObject.
engine::Routine FallingProp::destroy() {
    co_await engine::wait(5.0f);
    world().destroy(&gameObject());
}

void FallingProp::describe(engine::ClassInfo<FallingProp>& family) {
    struct Member {
        const char* name;
        Kind kind;
    };
    const Member members[] = {
        {"objectFallFloor", Kind::objectFallFloor},
        {"ljusstakeFallFloar", Kind::ljusstakeFallFloar},
        {"ObjectFallFloorDestroys", Kind::ObjectFallFloorDestroys},
        {"objectSoundAndDestroys", Kind::objectSoundAndDestroys},
        {"ObjectFallFloorMultiple", Kind::ObjectFallFloorMultiple},
        {"KartongMakeSound", Kind::KartongMakeSound},
        {"PlanksMakesSound", Kind::PlanksMakesSound},
        {"objectsFallFloorTavla", Kind::objectsFallFloorTavla},
        {"noiceObjectFalls", Kind::noiceObjectFalls},
        {"HandObjectFalls", Kind::HandObjectFalls},
    };
    for (const Member& m : members) {
        Kind k = m.kind;
        // The kind is captured by value, so the callback does not depend on the local table, which
        // ends with this function.
        auto& c = family.configuration(m.name, [k](FallingProp& p) { p.kind = k; });
        FIELD(c, Hexla).optional();  // found when it starts
        FIELD(c, spawnObject);
        if (k == Kind::noiceObjectFalls) {
            METHOD(c, destroy);
            continue;
        }
        FIELD(c, ParentObject);
        if (k == Kind::objectsFallFloorTavla) {
            c.field("ObjectLjud", &FallingProp::ObjectLjudList);
            FIELD(c, notMore);
            METHOD(c, nameIt);
        } else {
            FIELD(c, ObjectLjud);
        }
        if (guarded(k)) FIELD(c, touchGround);
        if (walkThrough(k)) {
            FIELD(c, haveMakedSound);
            METHOD(c, HaveMakedSound);
        }
        if (k == Kind::HandObjectFalls) FIELD(c, objectResetPos).optional();  // likewise
    }
}

}  // namespace game
