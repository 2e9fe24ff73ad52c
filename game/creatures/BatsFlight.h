#pragma once
// The bats' flight: switched on, they fly for 2 s and are hidden again.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class BatsFlight : public engine::Component {
public:
    engine::Ref<engine::GameObject> bats;
    float timer = 0;

    static constexpr float kFlight = 2;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<BatsFlight>& c);
};

}  // namespace game
