#pragma once
// The menu's click-sound holder: each sound plays once at the holder's position.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/registry.h"

namespace game {

class MenuClickSounds : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> buttonclick;
    engine::AssetRef<engine::AudioClip> bearTrap;

    void clickButton();
    void beartrap();

    static void describe(engine::ClassInfo<MenuClickSounds>& c);
};

}  // namespace game
