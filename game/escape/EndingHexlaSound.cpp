#include "game/escape/EndingHexlaSound.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void EndingHexlaSound::start() { invoke("playEndSoundClip", 1); }

void EndingHexlaSound::playEndSoundClip() { Source(&gameObject()).playOneShot(EndSoundClip); }

void EndingHexlaSound::describe(engine::ClassInfo<EndingHexlaSound>& c) {
    FIELD(c, EndSoundClip);
    METHOD(c, playEndSoundClip);
}

}  // namespace game
