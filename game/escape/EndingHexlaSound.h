#pragma once
// Hexla's closing sound, a second after the set piece appears.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace game {

class EndingHexlaSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> EndSoundClip;
    void start() override;
    void playEndSoundClip();
    static void describe(engine::ClassInfo<EndingHexlaSound>& c);
};

}  // namespace game
