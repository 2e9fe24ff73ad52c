/*
 * Runs one blow as a chain of routines: the blade's entry starts blade(), which cuts a laid melon,
 * alerts Hexla and swaps the marker, then starts giljoTimer() to give the lever its tag back.
 */
#include "game/house/GuillotineTrigger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"

namespace game {

void GuillotineTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("giljotinklinga")) startRoutine(blade());
}

engine::Routine GuillotineTrigger::blade() {
    if (engine::GameObject* lever = spak.get()) lever->setTag("Untagged");
    Source own(&gameObject());
    if (meloninPlace) {
        setActive(melon, false);
        setActive(deladMelon, true);
        setActive(keyShow, true);
        // Cleared so that the next blow does not cut again until a melon is laid.
        meloninPlace = false;
        own.playOneShot(ObjectLjud);
    }
    ChaseRecord* hexla = Hexla.get();
    if (hexla) hexla->hearNoise(true, false);
    engine::Ref<engine::GameObject> renamed;
    engine::Transform& t = transform();
    if (hexla) renamed = hexla->swapMarker(spawnObject.get(), t.position(), t.rotation());
    if (renamed) {
        co_await engine::wait(ChaseRecord::kOldMarkerLife);
        if (engine::GameObject* o = renamed.get()) world().destroy(o);
    } else {
        own.playOneShot(ObjectLjud);
    }
    // Started after the marker's wait, so with a renamed marker the lever returns about 2.1 s
    // after the blow (0.5 + 1.6), otherwise after 1.6 s.
    startRoutine(giljoTimer());
}

engine::Routine GuillotineTrigger::giljoTimer() {
    co_await engine::wait(kLeverBack);
    if (engine::GameObject* lever = spak.get()) lever->setTag("giljotinspak");
}

void GuillotineTrigger::describe(engine::ClassInfo<GuillotineTrigger>& c) {
    FIELD(c, melon);
    FIELD(c, deladMelon);
    FIELD(c, Hexla);
    FIELD(c, spawnObject);
    FIELD(c, ObjectLjud);
    FIELD(c, meloninPlace);
    FIELD(c, spak);
    FIELD(c, keyShow);
}

}  // namespace game
