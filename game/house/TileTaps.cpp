/*
 * Casts each new touch from the main camera as a ray and calls MovePlatta on the SlidingTile it
 * hits.
 */
#include "game/house/TileTaps.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/house/SlidingTile.h"

namespace game {

void TileTaps::update(float) {
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return;
    for (const engine::Touch& touch : world().input().touches()) {
        // A finger held down is still a touch in later frames; without this check it would move
        // the tile again each time.
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Ray ray = cam->screenPointToRay(touch.position);
        Hit hit;
        if (!raycast(world(), ray.origin, ray.direction, kReach, hit) || !hit.object->compareTag("platta")) continue;
        if (SlidingTile* tile = hit.object->getComponent<SlidingTile>()) tile->MovePlatta();
        log("Moving platta");
    }
}

void TileTaps::describe(engine::ClassInfo<TileTaps>&) {}

}  // namespace game
