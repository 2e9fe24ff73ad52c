/*
 * Chooses between two textures once, at start, from the stored nightmare setting; a change made
 * later shows only when start runs again.
 */
#include "game/escape/NightmareTexture.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"

namespace game {

void NightmareTexture::start() {
    auto* r = gameObject().getComponent<engine::MeshRenderer>();
    // With one material, slot 1 fails as 1 >= 1 and the renderer keeps its texture.
    if (!r || slot() >= r->materialCount()) return;
    bool nightmare = world().settings().getInt(keys::NightMareOnOff) == 1;
    r->material(slot()).mainTexture = (nightmare ? nightmareTexture : normalTexture).name;
}

void NightmareTexture::describe(engine::ClassInfo<NightmareTexture>& c) {
    FIELD(c, normalTexture);
    FIELD(c, nightmareTexture);
}

}  // namespace game
