#pragma once
// On the player: walking into a loose body pushes it along the ground.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class ClassInfo;
class RigidBody;
}  // namespace engine

namespace game {

class LooseBodyPusher : public engine::Component {
public:
    float pushPower = 2;

    void onControllerColliderHit(const engine::ControllerHit& hit) override;
    // The velocity a push gives, or nothing for a kinematic or missing body or a move that
    // points down more steeply than y = -0.3 (stepping onto it).
    static bool pushVelocity(const engine::RigidBody* body, engine::Vec3 moveDirection, float power, engine::Vec3& out);

    static void describe(engine::ClassInfo<LooseBodyPusher>& c);
};

}  // namespace game
