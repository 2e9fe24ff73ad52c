#pragma once
// A record that sits with the front door's locks and that nothing reads or writes: the sound of
// an extra lock being put on the door.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace game {

class ExtraLockSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> lockPlaced;
    static void describe(engine::ClassInfo<ExtraLockSound>& c);
};

}  // namespace game
