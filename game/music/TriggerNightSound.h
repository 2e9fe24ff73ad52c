#pragma once
// The high and low zones of the night sound; each asks the night sound to rise or to sink when
// the player enters.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FadeNightSound;

class TriggerNightSound : public engine::Component {
public:
    engine::Ref<FadeNightSound> nightSoundHolder;
    bool high = true;

    void onTriggerEnter(engine::Collider& other) override;

    // "TriggerNightSoundHigh" and "TriggerNightSoundLow".
    static void describe(engine::ClassInfo<TriggerNightSound>& c);
};

}  // namespace game
