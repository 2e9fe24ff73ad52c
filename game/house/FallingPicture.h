#pragma once
// A picture on a wall that comes down when the player brushes it or an arrow hits it
// ("rivNerTavla"): its rigid body, kinematic until then, falls. A falling-prop trigger on it
// raises Hexla's noise when it lands.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FallingPicture : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FallingPicture>& c);
};

}  // namespace game
