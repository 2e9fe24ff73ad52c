/*
 * The statue breaks through startBrake, called either when the wait ends or when it touches the
 * floor, and haveBreaked lets the first call win. The removal timer follows the wait, not the
 * break: with a fadeStartTime of 10, a statue that topples after 4 s still loses its pieces at 15
 * s.
 */
#include "game/hexla/FrozenStatue.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/hexla/HexlaReturn.h"

namespace game {

namespace {
constexpr int kExtreme = 3;
}

void FrozenStatue::start() {
    // Bound before the routine starts, because startBrake plays its sound through this source.
    source_.bind(&gameObject());
    startRoutine(standThenBreak());
}

engine::Routine FrozenStatue::standThenBreak() {
    if (engine::GameObject* gc = world().find("GameController")) gameController = gc;
    bool extreme = world().settings().getInt(keys::DiffData) == kExtreme;
    co_await engine::wait(extreme ? kExtremeWait : fadeStartTime);
    startBrake();
    startRoutine(Destroytimer());
}

void FrozenStatue::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("golv")) startBrake();
}

void FrozenStatue::startBrake() {
    if (haveBreaked) return;
    haveBreaked = true;
    // Made convex before the body is set loose, since physics engines commonly cannot simulate a
    // moving concave mesh.
    if (auto* mesh = on<engine::MeshCollider>(top)) mesh->setConvex(true);
    for (auto* piece : {&top, &head, &leftArm, &RightArm}) {
        engine::GameObject* o = piece->get();
        if (!o) continue;
        if (auto* body = o->getComponent<engine::RigidBody>()) body->setKinematic(false);
        // Once detached, the piece falls on its own and no longer goes when the parent is
        // destroyed, which is why Destroytimer lists the pieces one by one.
        o->transform().detach();
    }
    source_.playOneShot(crashLjud);
}

engine::Routine FrozenStatue::Destroytimer() {
    co_await engine::wait(kPiecesLast);
    // The pieces are removed even when there is no return component to start.
    if (auto* restart = on<HexlaReturn>(gameController)) {
        restart->setTime();
        restart->startTimer = true;
    }
    for (auto* piece : {&parent, &top, &head, &leftArm, &RightArm})
        if (engine::GameObject* o = piece->get()) world().destroy(o);
}

void FrozenStatue::describe(engine::ClassInfo<FrozenStatue>& c) {
    FIELD(c, parent);
    FIELD(c, gameController).optional();  // found when it starts
    FIELD(c, top);
    FIELD(c, head);
    FIELD(c, leftArm);
    FIELD(c, RightArm);
    FIELD(c, crashLjud);
    FIELD(c, haveBreaked);
    FIELD(c, fadeStartTime);
    METHOD(c, startBrake);
    METHOD(c, Destroytimer);
}

}  // namespace game
