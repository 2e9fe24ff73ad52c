/*
 * Keeps its object alive across scene loads by asking the world for it in awake.
 */
#include "game/flow/gameOverScenes.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void gameOverScenes::awake() { world().dontDestroyOnLoad(&gameObject()); }

void gameOverScenes::describe(engine::ClassInfo<gameOverScenes>& c) { FIELD(c, GameOverScenes); }

}  // namespace game
