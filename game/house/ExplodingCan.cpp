/*
 * Shows the blast and hides the can in one call.
 */
#include "game/house/ExplodingCan.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void ExplodingCan::explodeNow() {
    setActive(explosion, true);
    // Only the renderer is disabled; this call does not deactivate the parent object.
    if (auto* r = on<engine::MeshRenderer>(parent)) r->setEnabled(false);
}

void ExplodingCan::describe(engine::ClassInfo<ExplodingCan>& c) {
    FIELD(c, explosion);
    FIELD(c, parent);
    METHOD(c, explodeNow);
}

}  // namespace game
