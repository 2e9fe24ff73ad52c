#pragma once
// The water's texture: the well's surface sways, the pipe's water runs.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class ClassInfo;
class MeshRenderer;
}  // namespace engine

namespace game {

class WaterMovement : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> waterSurface;
    engine::Ref<engine::MeshRenderer> pipeWater;

    void update(float dt) override;
    // The offsets at t seconds of game time.
    static engine::Vec2 surfaceOffset(float t);
    static engine::Vec2 pipeOffset(float t);

    static void describe(engine::ClassInfo<WaterMovement>& c);
};

}  // namespace game
