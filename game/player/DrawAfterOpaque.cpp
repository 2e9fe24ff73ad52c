/*
 * Writes the queue number once, in start, into each material found then; renderers added later
 * keep their own.
 */
#include "game/player/DrawAfterOpaque.h"

#include "engine/render/renderer.h"

namespace game {

void DrawAfterOpaque::start() {
    for (auto* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
        for (int i = 0; i < r->materialCount(); ++i) r->material(i).renderQueue = kRenderQueue;
}

void DrawAfterOpaque::describe(engine::ClassInfo<DrawAfterOpaque>&) {}

}  // namespace game
