#pragma once
// The forest: walking into its zone switches the forest sound on for 30 s. Every entry starts its
// own 30 s; the first to run out switches the sound off.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ForestSoundZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> soundHolder;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine soundTimer();

    static void describe(engine::ClassInfo<ForestSoundZone>& c);
};

}  // namespace game
