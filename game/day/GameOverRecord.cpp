/*
 * Marks its game object, on waking, as one that the next scene load must keep.
 */
#include "game/day/GameOverRecord.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void GameOverRecord::awake() { world().dontDestroyOnLoad(&gameObject()); }

void GameOverRecord::describe(engine::ClassInfo<GameOverRecord>& c) { FIELD(c, GameOverScenes); }

}  // namespace game
