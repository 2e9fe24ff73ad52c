/*
 * Switches the fog off at start if render settings exist, then waits for a call by name to play
 * the clip where the object stands at that moment.
 */
#include "game/escape/EndingSound.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void EndingSound::start() {
    if (engine::RenderSettings* r = renderSettings(world())) r->fog = false;
}

void EndingSound::startEndSound() { playAt(world(), playerEnd, gameObject().transform().position()); }

void EndingSound::describe(engine::ClassInfo<EndingSound>& c) {
    FIELD(c, playerEnd);
    METHOD(c, startEndSound);
}

}  // namespace game
