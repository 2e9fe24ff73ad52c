#pragma once
// A zone on the car's way that shakes the bonnet off the first time the car passes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class BonnetLossZone : public engine::Component {
public:
    bool MotorhuvLoss = false;
    engine::Ref<engine::GameObject> motorhuv;

    static constexpr float kPartGoneSeconds = 8;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine bonnetFalls();

    static void describe(engine::ClassInfo<BonnetLossZone>& c);
};

}  // namespace game
