#pragma once
// Brings the flying head out 5 s after it starts ("startMomHead").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FlyingHeadStarter : public engine::Component {
public:
    engine::Ref<engine::GameObject> head;  // hidden at first

    static constexpr float kDelay = 5;

    void start() override;
    engine::Routine showHead();

    static void describe(engine::ClassInfo<FlyingHeadStarter>& c);
};

}  // namespace game
