/*
 * Sorts the arrow's trigger contacts by tag: the floor starts the landing routine, and the reset
 * floor moves the parent object back to the reset point. What start finds by name may be missing,
 * and the steps that need it are then skipped.
 */
#include "game/items/ArrowLanding.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"

namespace game {

void ArrowLanding::start() {
    if (engine::GameObject* h = world().find("HexlaParent")) Hexla = h->getComponent<ChaseRecord>();
    if (engine::GameObject* reset = world().find("ObjectResetPoint")) objectResetPos = &reset->transform();
}

void ArrowLanding::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("golv") && !audioPlayed) {
        startRoutine(landed());
    } else if (other.gameObject().compareTag("resetfloor")) {
        if (engine::Transform* at = objectResetPos.get(); at && ParentObject.get())
            ParentObject.get()->transform().setPosition(at->position());
    }
}

engine::Routine ArrowLanding::landed() {
    // Raised before the wait, so a floor contact during it does not start a second landing.
    audioPlayed = true;
    ChaseRecord* hexla = Hexla.get();
    if (hexla) hexla->hearNoise(true, false);
    engine::Ref<engine::GameObject> renamed;
    engine::Transform& t = transform();
    if (hexla) renamed = hexla->swapMarker(spawnObject.get(), t.position(), t.rotation());
    Source(&gameObject()).playOneShot(ObjectLjud);
    // Only a marker handed back by swapMarker needs the wait; it is held by reference and checked
    // again, as it may be gone by then.
    if (renamed) {
        co_await engine::wait(ChaseRecord::kOldMarkerLife);
        if (engine::GameObject* o = renamed.get()) world().destroy(o);
    }
}

void ArrowLanding::describe(engine::ClassInfo<ArrowLanding>& c) {
    FIELD(c, Hexla).optional();  // found when it starts
    FIELD(c, spawnObject);
    FIELD(c, ParentObject);
    FIELD(c, ObjectLjud);
    FIELD(c, objectResetPos).optional();  // found when it starts
    FIELD(c, audioPlayed);
}

}  // namespace game
