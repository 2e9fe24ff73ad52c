#pragma once
// The calls every subsystem makes on an object's legacy clips and audio source. Each is skipped
// when the object is gone or lacks the component, so a scene that left one out never stops the
// game.

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/registry.h"

namespace engine {
class GameObject;
}

namespace game::calls {

using Sound = engine::AssetRef<engine::AudioClip>;

// ---- legacy clips
void animPlay(engine::GameObject* o, std::string_view clip);
void animCrossFade(engine::GameObject* o, std::string_view clip);
void animStop(engine::GameObject* o, std::string_view clip);
bool animIsPlaying(const engine::GameObject* o, std::string_view clip);
void animSetSpeed(engine::GameObject* o, std::string_view clip, float speed);
float animSpeed(const engine::GameObject* o, std::string_view clip);  // 1 without the clip

// ---- the audio source
float audioVolume(const engine::GameObject* o);
void audioSetVolume(engine::GameObject* o, float volume);
void audioPlay(engine::GameObject* o);
void audioStop(engine::GameObject* o);
bool audioIsPlaying(const engine::GameObject* o);
void audioSetClip(engine::GameObject* o, const Sound& clip);
// An unset clip plays nothing.
void audioPlayOneShot(engine::GameObject* o, const Sound& clip);

}  // namespace game::calls
