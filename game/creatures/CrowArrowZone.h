#pragma once
// The two arrow zones of the crow: "crowArrowShot" at the cage, where an arrow startles the crow
// as a shot at the cage does, and "crowArrowShotEat" at the bowl, where an arrow only makes it
// cry.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CagedCrow;

class CrowArrowZone : public engine::Component {
public:
    engine::Ref<CagedCrow> crow;  // at the cage
    SoundClip crowShootLjud;      // at the bowl

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CrowArrowZone>& family);

private:
    bool atBowl_ = false;
};

}  // namespace game
