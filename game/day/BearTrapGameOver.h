#pragma once
// The last game-over cut-scene: Hexla pushes the player into the bear trap in the attic. It runs
// when its set piece is switched on.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"

namespace engine {
class Image;
}

namespace game {

class AdsManager;

class BearTrapGameOver : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    Obj gameController;
    Obj Hexla;
    Obj vindSound;
    engine::AssetRef<engine::AudioClip> smack;
    engine::AssetRef<engine::AudioClip> HexlaSound;
    engine::AssetRef<engine::AudioClip> playerLand;
    engine::Ref<engine::Image> blackScreenTexture;
    Obj gameOverText;
    engine::Ref<engine::Image> gameOverTexture;
    Obj Beartrap;
    Obj BeartrapNM;
    engine::Ref<AdsManager> adsManager;  // found when the cut-scene runs

    void start() override;
    engine::Routine play();

    static void describe(engine::ClassInfo<BearTrapGameOver>& c);
};

}  // namespace game
