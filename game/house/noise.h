#pragma once
// How a noise reaches Hexla: the alert written into her record, and the noise marker she walks
// to. Only the newest marker counts; it is the one object named "TempNavObjects(Clone)". A marker
// that a newer noise replaces is renamed "TempNavObjects(Clone)Old" and then removed, either 0.5 s
// later (swap-and-remove) or by a later swap that finds no newest marker (swap-and-keep).

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class EnemyAIHexla;
}

namespace game::noise {

inline constexpr const char* kNewest = "TempNavObjects(Clone)";
inline constexpr const char* kOld = "TempNavObjects(Clone)Old";
inline constexpr float kRemoveDelay = 0.5f;

// Sets her hearing and calls off a search in progress; `resetSearchTimer` also sets the search
// clock back to 0, `resetSafeTimer` lets her restart her safety clock for this noise. Skipped
// when `hexla` is gone or carries no brain.
void alert(EnemyAIHexla* hexla, bool resetSearchTimer, bool resetSafeTimer);

// Swap-and-keep: the newest marker takes the old name (or a lingering old one goes), then a new
// marker is made at the noise. Returns the new marker (nullptr without a template).
engine::GameObject* swapKeep(engine::World& w, engine::GameObject* markerTemplate, engine::Vec3 position,
                             engine::Quat rotation);

// Swap-and-remove, first half. When a newest marker existed it was renamed and `renamed` holds
// it: the caller waits kRemoveDelay and calls finishRemove(renamed). Returns whether it swapped.
bool beginRemove(engine::World& w, engine::GameObject* markerTemplate, engine::Vec3 position, engine::Quat rotation,
                 engine::Ref<engine::GameObject>& renamed);
// Removes the marker that this swap renamed, if it is still there. Two swaps in one frame would
// otherwise both find the same old marker by name and leave another one standing.
void finishRemove(engine::World& w, const engine::Ref<engine::GameObject>& renamed);

}  // namespace game::noise
