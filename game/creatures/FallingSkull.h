#pragma once
// The skull on a shelf that drops the first time the player walks by.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FallingSkull : public engine::Component {
public:
    engine::Ref<engine::GameObject> skull;  // with a rigid body, kinematic until it falls
    bool skullFallen = false;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FallingSkull>& c);
};

}  // namespace game
