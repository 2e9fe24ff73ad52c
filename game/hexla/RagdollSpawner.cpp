/*
 * At start a routine is launched that waits, copies the template and then destroys its own object,
 * with or without a template.
 */
#include "game/hexla/RagdollSpawner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void RagdollSpawner::start() { startRoutine(spawnLater()); }

engine::Routine RagdollSpawner::spawnLater() {
    co_await engine::wait(kDelay);
    if (engine::Transform* t = hexlaRagdoll.get())
        world().instantiate(t->gameObject(), transform().position(), transform().rotation());
    // Last, because the copy takes its position and rotation from this object.
    world().destroy(&gameObject());
}

void RagdollSpawner::describe(engine::ClassInfo<RagdollSpawner>& c) { FIELD(c, hexlaRagdoll); }

}  // namespace game
