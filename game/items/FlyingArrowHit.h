#pragma once
// The arrow in flight, made by the crossbow's shot ("arrowHit"): one that meets Hexla within
// its first 2 s knocks her out once, sticks in her for 2 s and then drops off as a loose arrow
// to pick up.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FlyingArrowHit : public engine::Component {
public:
    bool timer = false;  // 2 s in flight: from then on it hits nothing
    bool noMoreHit = false;
    float depth = 0;
    engine::Ref<engine::GameObject> Hexla;  // found by name every frame
    engine::Ref<engine::Transform> arrow;   // the loose arrow it turns into

    static constexpr float kLiveSeconds = 2;
    static constexpr float kStuckSeconds = 2;

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FlyingArrowHit>& c);

private:
    engine::Routine liveFor();
    engine::Routine strike(engine::Ref<engine::GameObject> struck);
};

}  // namespace game
