#pragma once
// The zone on her way through the attic: the first time Hexla passes, the planks nailed up there
// that are still in place come loose and fall, to be picked up; then the zone is gone.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

// Whether attic plank `n` (0 to 2) is still nailed up: its nailed stand-in "PlankaVind",
// "PlankaVind2" or "PlankaVind3" is still in the house.
bool plankStillNailed(const engine::World& w, int n);

class AtticPlankZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> planka1;
    engine::Ref<engine::GameObject> planka2;
    engine::Ref<engine::GameObject> planka3;
    SoundClip taBortPlanka;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<AtticPlankZone>& c);
};

}  // namespace game
