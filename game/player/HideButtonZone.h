#pragma once
// A zone beside a hiding place or the car: the button that goes with it is shown while the player
// stands in the zone, and taken away again when the player walks out.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class HideButtonZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<HideButtonZone>& c);
};

}  // namespace game
