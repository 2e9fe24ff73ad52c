#pragma once
// On the flying arrow's trigger ("arrowFalls"): the first time it meets the floor it makes a
// noise that Hexla hears; fallen out of the world into the catch zone, it comes back at the
// reset point.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ArrowLanding : public engine::Component {
public:
    engine::Ref<ChaseRecord> Hexla;                // "HexlaParent", found when it starts
    engine::Ref<engine::GameObject> spawnObject;   // the noise marker's template
    engine::Ref<engine::GameObject> ParentObject;  // the arrow
    SoundClip ObjectLjud;
    engine::Ref<engine::Transform> objectResetPos;  // found when it starts
    bool audioPlayed = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<ArrowLanding>& c);

private:
    engine::Routine landed();
};

}  // namespace game
