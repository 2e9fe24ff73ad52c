#pragma once
// The nightmare's bear trap comes alive: 2 s after it is dropped it starts its living clip, which
// stops once the trap beside it has snapped.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class OrganicBearTrap : public engine::Component {
public:
    static constexpr float kWakeAfter = 2;

    void start() override;
    void update(float dt) override;
    engine::Routine wake();

    static void describe(engine::ClassInfo<OrganicBearTrap>& c);
};

}  // namespace game
