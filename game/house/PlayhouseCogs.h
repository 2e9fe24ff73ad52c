#pragma once
// Two records that sit with the front door's locks and that nothing reads or writes: the
// playhouse's two cogwheels, and the sound of an extra lock being put on the door.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlayhouseCogs : public engine::Component {
public:
    bool kugg1OK = false;
    bool kugg2OK = false;
    static void describe(engine::ClassInfo<PlayhouseCogs>& c);
};

class ExtraLockSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> lockPlaced;
    static void describe(engine::ClassInfo<ExtraLockSound>& c);
};

}  // namespace game
