#pragma once
// The sound card: a mixer that plays the audio model's voices through an SDL2 audio device,
// looping, one-shots, volume, pause and the listener's volume, with distance attenuation from
// the listener. A clip plays its sound file (OGG Vorbis or WAV, decoded at first use); a clip
// without one gets a placeholder synthesised from its name, so that it is still audible.

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace app {

class SdlMixer : public engine::Mixer {
public:
    explicit SdlMixer(std::string soundsDir);
    ~SdlMixer() override;
    bool open(std::string& error);

    void start(const engine::VoiceInfo& v, double time) override;
    void stop(const engine::VoiceInfo& v, double time) override;
    void pause(const engine::VoiceInfo& v, double time) override;
    void resume(const engine::VoiceInfo& v, double time) override;
    void setGlobal(bool paused, float volume, double time) override;
    bool wantsFrames() const override { return true; }
    void frame(const std::vector<engine::VoiceInfo>& playing, const engine::ListenerInfo& listener) override;

    // A placeholder for a clip without a sound file: mono floats at `rate`.
    static std::vector<float> synthesise(const std::string& name, float length, int rate);
    // A sound file (.ogg or .wav) as mono floats at `rate`; empty when it cannot be read.
    static std::vector<float> decode(const std::string& path, int rate);

private:
    struct Playing {
        std::shared_ptr<const std::vector<float>> samples;
        size_t pos = 0;
        bool loop = false;
        bool paused = false;
        float gain = 1;
        float pan = 0;  // -1 left, +1 right
    };
    std::shared_ptr<const std::vector<float>> samplesFor(const engine::AudioClip& clip);
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);

    std::string soundsDir_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
    std::mutex mutex_;
    std::map<uint64_t, Playing> voices_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> cache_;
    bool globalPaused_ = false;
    float globalVolume_ = 1;
};

}  // namespace app
