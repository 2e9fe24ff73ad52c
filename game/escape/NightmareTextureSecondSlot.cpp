/*
 * Registers the inherited texture fields for this type; the inherited start reaches the second
 * material through the slot override.
 */
#include "game/escape/NightmareTextureSecondSlot.h"

#include "engine/scene/registry.h"
#include "game/escape/NightmareTexture.h"

namespace game {

void NightmareTextureSecondSlot::describe(engine::ClassInfo<NightmareTextureSecondSlot>& c) {
    FIELD(c, normalTexture);
    FIELD(c, nightmareTexture);
}

}  // namespace game
