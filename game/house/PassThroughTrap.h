#pragma once
// Lets the player walk into a trap rather than over it: from the player's first step into the
// zone, the trap's body and the player pass through each other.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class PassThroughTrap : public engine::Component {
public:
    engine::Ref<engine::GameObject> trap;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PassThroughTrap>& c);
};

}  // namespace game
