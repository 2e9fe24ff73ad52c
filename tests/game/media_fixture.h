#pragma once
// Sound and animation clips made in code for the game's tests, and what the recording mixer
// heard.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "support/test_world.h"

namespace game_test {

inline void addSounds(testing_support::TestWorld& t, std::initializer_list<const char*> names, float length = 0.3f) {
    for (const char* n : names)
        t.assets.put<engine::AudioClip>(n, std::make_shared<engine::AudioClip>(engine::AudioClip{n, length, ""}));
}

// A clip with no tracks and the given events (time, method).
inline void addClip(testing_support::TestWorld& t, const std::string& name, float length, engine::WrapMode wrap,
                    std::vector<std::pair<float, std::string>> events = {}) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = length;
    c->wrapMode = wrap;
    for (auto& [time, method] : events) c->events.push_back({time, method, {}});
    t.assets.put<engine::AnimationClip>(name, c);
}

inline engine::RecordingMixer& recorder(testing_support::TestWorld& t) {
    return *t.world->system<engine::Audio>()->recorder();
}

// Voices started for a clip (all clips with "").
inline size_t started(testing_support::TestWorld& t, std::string_view clip = {}) {
    return recorder(t).count(engine::RecordingMixer::Kind::Start, clip);
}

}  // namespace game_test
