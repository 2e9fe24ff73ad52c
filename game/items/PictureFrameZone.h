#pragma once
// The zone in front of the picture frame: the picture piece in the player's hand goes up into
// the frame, and the day controller learns which piece hangs there.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SoundEffects;

class PictureFrameZone : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;

    Obj gameController;  // carries InventoryController and startNewDay
    Obj tb1Ram, tb2Ram, tb3Ram, tb4Ram;
    Obj tb1Hand, tb2Hand, tb3Hand, tb4Hand;
    Obj dropObjectButton;
    Obj mittenRing;
    engine::Ref<SoundEffects> soundHolder;

    void onTriggerStay(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PictureFrameZone>& c);
};

}  // namespace game
