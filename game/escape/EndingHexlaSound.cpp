#include "game/escape/EndingHexlaSound.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// A delayed call by name, not a routine: it lives on if the object is switched off meanwhile.
void EndingHexlaSound::start() { invoke("playEndSoundClip", 1); }

void EndingHexlaSound::playEndSoundClip() { Source(&gameObject()).playOneShot(EndSoundClip); }

void EndingHexlaSound::describe(engine::ClassInfo<EndingHexlaSound>& c) {
    FIELD(c, EndSoundClip);
    METHOD(c, playEndSoundClip);
}

}  // namespace game
