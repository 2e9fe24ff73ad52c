#pragma once
// A zone that lets the bats out as the player first walks in, once: the bats show and the zone
// goes.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class BatsRelease : public engine::Component {
public:
    engine::Ref<engine::GameObject> bats;
    engine::Ref<engine::GameObject> triggerHolder;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<BatsRelease>& c);
};

}  // namespace game
