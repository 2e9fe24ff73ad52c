#pragma once
// The flying head's two timers: one brings the head out 5 s after it starts ("startMomHead"),
// the other takes it away 1 s after it starts ("selfDestructMomFly").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FlyingHeadTimer : public engine::Component {
public:
    engine::Ref<engine::GameObject> head;  // hidden at first, or what it destroys

    static constexpr float kShowDelay = 5;
    static constexpr float kRemoveDelay = 1;

    void start() override;
    engine::Routine afterDelay();

    static void describe(engine::ClassInfo<FlyingHeadTimer>& family);

private:
    bool removes_ = false;  // takes the head away rather than bringing it out
};

}  // namespace game
