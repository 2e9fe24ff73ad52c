#pragma once
// Keeps its place exactly at an offset from another object (in world axes, taken when it
// starts) and turns after it smoothly.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FollowAtOffset : public engine::Component {
public:
    engine::Vec3 followOffset{0};
    engine::Ref<engine::GameObject> goFollow;
    float speed = 3;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<FollowAtOffset>& c);
};

}  // namespace game
