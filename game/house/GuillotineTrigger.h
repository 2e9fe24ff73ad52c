#pragma once
// The guillotine's trigger under the blade. Declared here with the fields its own Part lists, so
// that the interaction ray can lay the melon under the blade through a typed reference; the cut
// itself comes with the guillotine.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace game {

class GuillotineTrigger : public engine::Component {
public:
    engine::Ref<engine::GameObject> melon;
    engine::Ref<engine::GameObject> deladMelon;
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::GameObject> spawnObject;
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    bool meloninPlace = false;  // written by the interaction ray
    engine::Ref<engine::GameObject> spak;
    engine::Ref<engine::GameObject> keyShow;

    static void describe(engine::ClassInfo<GuillotineTrigger>& c);
};

}  // namespace game
