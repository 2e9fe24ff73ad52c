#pragma once
// The guillotine's trigger under the blade. Each time the blade comes down through it (the lever
// drops it, through the use ray) the lever is taken away for 1.6 s, a melon laid under the blade
// is cut in two and frees the key inside, and Hexla hears the blow: the noise alert, and the
// marker swapped in its remove form at the trigger.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class GuillotineTrigger : public engine::Component {
public:
    engine::Ref<engine::GameObject> melon;       // the whole melon under the blade
    engine::Ref<engine::GameObject> deladMelon;  // the cut melon, off at start
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    SoundClip ObjectLjud;                         // the cut
    bool meloninPlace = false;                    // written by the interaction ray
    engine::Ref<engine::GameObject> spak;         // the lever, "giljotinspak" while it can be pulled
    engine::Ref<engine::GameObject> keyShow;      // the key in the cut melon, off at start

    static constexpr float kLeverBack = 1.6f;

    void onTriggerEnter(engine::Collider& other) override;
    // The blade's blow: the cut, the noise and the marker's swap; then the lever's timer.
    engine::Routine blade();
    engine::Routine giljoTimer();

    static void describe(engine::ClassInfo<GuillotineTrigger>& c);
};

}  // namespace game
