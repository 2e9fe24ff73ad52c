#pragma once
// The spray's charges and the text that it is empty ("checkSprayCounter"): five for the whole
// game, never refilled, kept whether the spray is dropped or picked up again.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SprayCharges : public engine::Component {
public:
    engine::Ref<engine::GameObject> sprayEmptyText;
    float sprayCounter = 5;
    bool textTimerOnOff = false;
    float textTimer = 0;

    static constexpr float kTextSeconds = 3;

    // Shows the empty text for 3 s.
    void checkingSpray();
    void update(float dt) override;

    static void describe(engine::ClassInfo<SprayCharges>& c);
};

}  // namespace game
