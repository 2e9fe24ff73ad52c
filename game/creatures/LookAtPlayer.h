/*
 * Declares a component with two scene-set transforms, the one that is turned and the one it faces,
 * and the per-frame update that joins them.
 */
#pragma once
// Keeps a head turned towards the player.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class LookAtPlayer : public engine::Component {
public:
    engine::Ref<engine::Transform> headTransform;
    engine::Ref<engine::Transform> playerTransform;

    void update(float dt) override;

    static void describe(engine::ClassInfo<LookAtPlayer>& c);
};

}  // namespace game
