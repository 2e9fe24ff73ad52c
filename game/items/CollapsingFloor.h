#pragma once
// A rotten floor upstairs that gives way under the player, once: its pieces fall to the floor
// below and take the player with them, with the sound of the fall, and the plank bridge's zone
// learns that the hole is open.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SoundEffects;
class PlankHoleZone;

class CollapsingFloor : public engine::Component {
public:
    engine::Ref<engine::GameObject> bit1;
    engine::Ref<engine::GameObject> bit2;
    engine::Ref<engine::GameObject> bit3;
    engine::Ref<engine::GameObject> bit4;
    engine::Ref<SoundEffects> soundHolder;
    engine::Ref<PlankHoleZone> placePlankTrigger;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CollapsingFloor>& c);
};

}  // namespace game
