#pragma once
// A landing spot that sounds once.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SoundEffects;

class LandingSpotSound : public engine::Component {
public:
    engine::Ref<SoundEffects> soundHolder;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<LandingSpotSound>& c);
};

}  // namespace game
