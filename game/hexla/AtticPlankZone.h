#pragma once
// The zone on her way through the attic: the first time Hexla passes, the planks nailed up there
// that are still in place come loose and fall, to be picked up; then the zone is gone.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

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
