#pragma once
// The sauna's zone: Hexla inside it is in the sauna, where the heat can knock her out while the
// door's bar is down; walking out she leaves it only while the bar is up, and the clocks of her
// heat are set again. The player inside it counts as hiding.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class SaunaZone : public engine::Component {
public:
    engine::Ref<ChaseRecord> hexla;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SaunaZone>& c);
};

}  // namespace game
