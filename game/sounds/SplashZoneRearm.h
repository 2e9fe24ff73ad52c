#pragma once
// Placed where the player passes before the splash zone: switches it on again.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SplashZoneRearm : public engine::Component {
public:
    engine::Ref<engine::GameObject> plaskTrigger;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SplashZoneRearm>& c);
};

}  // namespace game
