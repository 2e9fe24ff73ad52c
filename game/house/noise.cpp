/*
 * Writes a noise into Hexla's record and keeps the markers apart by renaming: lookups go by name,
 * so the current marker must lose kNewest before its successor is made.
 */
#include "game/house/noise.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game::noise {

void alert(EnemyAIHexla* brain, bool resetSearchTimer, bool resetSafeTimer) {
    if (!brain) return;
    brain->hexlaHearObject = true;
    brain->startTimerSearch = false;
    brain->HexlaSearching = false;
    if (resetSearchTimer) brain->timerSearch = 0;
    // The argument and the field run opposite ways: true writes false to the field, and false
    // leaves the field alone.
    if (resetSafeTimer) brain->resetSafeTimer = false;
}

namespace {
engine::GameObject* spawn(engine::World& w, engine::GameObject* tmpl, engine::Vec3 p, engine::Quat r) {
    return tmpl ? w.instantiate(*tmpl, p, r) : nullptr;
}
}  // namespace

engine::GameObject* swapKeep(engine::World& w, engine::GameObject* tmpl, engine::Vec3 p, engine::Quat r) {
    if (engine::GameObject* newest = w.find(kNewest))
        newest->setName(kOld);
    else if (engine::GameObject* old = w.find(kOld))
        w.destroy(old);
    // A null template skips only the new marker; the renaming or removal above has already
    // happened.
    return spawn(w, tmpl, p, r);
}

bool beginRemove(engine::World& w, engine::GameObject* tmpl, engine::Vec3 p, engine::Quat r,
                 engine::Ref<engine::GameObject>& renamed) {
    if (engine::GameObject* newest = w.find(kNewest)) {
        newest->setName(kOld);
        renamed = newest;
        spawn(w, tmpl, p, r);
        return true;
    }
    // Clears whatever the caller's reference still held, so a later finishRemove with it does
    // nothing.
    renamed.reset();
    if (engine::GameObject* old = w.find(kOld)) w.destroy(old);
    spawn(w, tmpl, p, r);
    return false;
}

void finishRemove(engine::World& w, const engine::Ref<engine::GameObject>& renamed) {
    if (engine::GameObject* o = renamed.get()) w.destroy(o);
}

}  // namespace game::noise
