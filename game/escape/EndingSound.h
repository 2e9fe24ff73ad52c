#pragma once
// Plays a clip at its position; bound to an animation event. Its start switches the fog off.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace game {

class EndingSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> playerEnd;
    void start() override;
    void startEndSound();
    static void describe(engine::ClassInfo<EndingSound>& c);
};

}  // namespace game
