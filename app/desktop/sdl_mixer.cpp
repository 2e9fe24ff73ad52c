/*
 * Turns the engine's voice events into stereo sound across two threads. The engine's calls keep a
 * map of voices by id, while SDL's audio thread enters through callback() and mix() adds those
 * voices into the device's buffer. mutex_ guards the voices and the global pause and volume, which
 * both sides touch; the sample cache lies outside it, so start() must not run on two threads at
 * once. Samples are made at rate_ on first use and kept, so open() has to come before the first
 * start().
 */
#include "app/desktop/sdl_mixer.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace app {

using namespace engine;

SdlMixer::SdlMixer(std::string soundsDir) : soundsDir_(std::move(soundsDir)) {}

SdlMixer::~SdlMixer() {
    // Closing waits for a running callback to end, so mix() cannot touch members that are being
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlMixer::open(std::string& error) {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlMixer::callback;
    want.userdata = this;
    // The last 0 allows no change of format: SDL converts for the hardware, and mix() can count on
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = std::string("no sound device: ") + SDL_GetError();
        return false;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::vector<float> SdlMixer::synthesise(const std::string& name, float length, int rate) {
    // A placeholder that tells clips apart by ear: the kind of sound follows the clip's name,
    // the pitch its hash.
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    // A length of zero or less becomes 0.5 s, which at 44100 Hz is 22050 samples.
    float len = std::clamp(length > 0 ? length : 0.5f, 0.05f, 20.0f);
    size_t count = static_cast<size_t>(len * static_cast<float>(rate));
    std::vector<float> s(count);
    uint32_t h = static_cast<uint32_t>(std::hash<std::string>{}(name));
    // One of 24 semitones from 110 Hz up: a remainder of 12 gives 220 Hz, 23 about 415 Hz.
    float base = 110.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
    // The xorshift would stay at zero from a zero seed, so the low bit is set.
    uint32_t noise = h | 1;
    auto rnd = [&] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 4294967296.0f * 2 - 1;
    };
    // Words match anywhere in the name and the first kind that fits wins: a name with both step
    // and loop is a footstep, not music.
    bool steps = has("step") || has("foot") || has("walk") || has("grus") || has("water");
    bool music = has("music") || has("musik") || has("ambien") || has("background") || has("night") || has("loop");
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float v;
        if (steps) {
            v = rnd() * std::exp(-t * 30.0f) * 0.8f;  // a short thud of noise
        } else if (music) {
            // Half a second of fade at each end, so a loop joins at silence; a clip of 0.5 s peaks
            // at half level in its middle.
            float env = std::min(1.0f, std::min(t, len - t) * 2.0f);
            v = 0.15f * env * (std::sin(2 * kPi * base * 0.5f * t) + 0.5f * std::sin(2 * kPi * base * 0.75f * t));
        } else if (has("door") || has("open") || has("close") || has("lock")) {
            v = (0.5f * std::sin(2 * kPi * base * 0.5f * t * (1 + t)) + 0.3f * rnd()) * std::exp(-t * 4.0f);
        } else {
            v = 0.4f * std::sin(2 * kPi * base * t) * std::exp(-t * 3.0f);  // a voice or effect
        }
        s[i] = v;
    }
    return s;
}

std::vector<float> SdlMixer::decode(const std::string& path, int rate) {
    std::vector<float> mono;
    int fileRate = 0;
    auto ends = [&](const char* ext) {
        size_t n = std::strlen(ext);
        return path.size() >= n && std::equal(path.end() - static_cast<long>(n), path.end(), ext, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (ends(".ogg")) {
        int channels = 0;
        short* pcm = nullptr;
        int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &fileRate, &pcm);
        if (frames > 0 && pcm && channels > 0) {
            mono.resize(static_cast<size_t>(frames));
            for (size_t i = 0; i < mono.size(); ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += pcm[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                // The channels are averaged to stay within -1 to 1: 16384 and 0 in stereo give
                // 16384 / 65536 = 0.25.
                mono[i] = sum / (32768.0f * static_cast<float>(channels));
            }
        }
        std::free(pcm);
    } else {
        SDL_AudioSpec wav;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(path.c_str(), &wav, &buf, &len)) {
            SDL_AudioCVT cvt;
            if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, wav.freq) >= 0) {
                cvt.len = static_cast<int>(len);
                // The conversion works in place and can grow the data: 8-bit mono to 32-bit float
                // takes four times the bytes, which len_mult provides for.
                std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
                std::copy(buf, buf + len, work.begin());
                cvt.buf = work.data();
                if (SDL_ConvertAudio(&cvt) == 0) {
                    auto* f = reinterpret_cast<float*>(work.data());
                    mono.assign(f, f + cvt.len_cvt / static_cast<int>(sizeof(float)));
                    fileRate = wav.freq;
                }
            }
            SDL_FreeWAV(buf);
        }
    }
    if (mono.empty() || fileRate <= 0 || fileRate == rate) return mono;
    // To the device's rate, linearly: the sounds are small and made at 16 or 22 kHz.
    double step = static_cast<double>(fileRate) / rate;
    // From 22050 to 44100 Hz step is 0.5, so 1000 samples become 2000, and out[3] lies halfway
    // between mono[1] and mono[2].
    size_t count = static_cast<size_t>(static_cast<double>(mono.size()) / step);
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        double at = static_cast<double>(i) * step;
        size_t k = static_cast<size_t>(at);
        float f = static_cast<float>(at - static_cast<double>(k));
        float a = mono[std::min(k, mono.size() - 1)], b = mono[std::min(k + 1, mono.size() - 1)];
        out[i] = a + (b - a) * f;
    }
    return out;
}

// The key is the name alone, so clips sharing a name share the samples of the first one asked for.
// Placeholders are cached too, so a file that failed is not tried again.
std::shared_ptr<const std::vector<float>> SdlMixer::samplesFor(const AudioClip& clip) {
    auto it = cache_.find(clip.name);
    if (it != cache_.end()) return it->second;
    std::vector<float> samples;
    if (!clip.file.empty()) samples = decode(soundsDir_ + "/" + clip.file, rate_);
    // Only a clip without a sound file (or with one that does not decode) is synthesised.
    if (samples.empty()) samples = synthesise(clip.name, clip.length, rate_);
    auto p = std::make_shared<const std::vector<float>>(std::move(samples));
    cache_[clip.name] = p;
    return p;
}

void SdlMixer::start(const VoiceInfo& v, double) {
    if (!v.voice || !v.voice->clip) return;
    // Done before the lock is taken, as decoding a file under it would hold up the audio thread.
    auto samples = samplesFor(*v.voice->clip);
    std::lock_guard<std::mutex> lock(mutex_);
    Playing p;
    p.samples = std::move(samples);
    p.loop = v.voice->loop;
    p.gain = v.volume;
    // An id that is already playing is replaced and begins again from its first sample.
    voices_[v.voice->id] = std::move(p);
}

void SdlMixer::stop(const VoiceInfo& v, double) {
    if (!v.voice) return;
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(v.voice->id);
}

void SdlMixer::pause(const VoiceInfo& v, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The count check keeps operator[] from adding an entry with null samples, which mix() would
    // dereference.
    if (v.voice && voices_.count(v.voice->id)) voices_[v.voice->id].paused = true;
}

void SdlMixer::resume(const VoiceInfo& v, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (v.voice && voices_.count(v.voice->id)) voices_[v.voice->id].paused = false;
}

void SdlMixer::setGlobal(bool paused, float volume, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    globalPaused_ = paused;
    globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SdlMixer::frame(const std::vector<VoiceInfo>& playing, const ListenerInfo& listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const VoiceInfo& v : playing) {
        if (!v.voice) continue;
        auto it = voices_.find(v.voice->id);
        // mix() erases one-shots that have ended, so a listed voice may have no entry here.
        if (it == voices_.end()) continue;
        float gain = v.volume;
        float pan = 0;
        if (listener.present) {
            // Inverse-distance roll-off from 1 m, silent past 40 m; pan by the side it is on.
            Vec3 d = v.position - listener.position;
            float dist = glm::length(d);
            // Shifted and scaled to reach 1 at 1 m and 0 at 40 m: 2 m gives (0.5 - 0.025) / 0.975,
            // about 0.49, and 10 m about 0.08.
            float att = dist <= 1.0f ? 1.0f : std::max(0.0f, 1.0f / dist - 1.0f / 40.0f) / (1.0f - 1.0f / 40.0f);
            gain *= att;
            Vec3 right = listener.rotation * Vec3(1, 0, 0);
            // Very near the listener there is no usable direction to divide out, so the sound is
            // centred. The factor 0.7 leaves the far ear at least 30 % of the gain.
            pan = dist > 0.01f ? std::clamp(glm::dot(d / dist, right), -1.0f, 1.0f) * 0.7f : 0;
        }
        it->second.gain = gain;
        it->second.pan = pan;
    }
}

void SdlMixer::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlMixer*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void SdlMixer::mix(float* out, int frames) {
    // Silence comes first because voices are added to the buffer, and a global pause returns with
    // it as it is here.
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (globalPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Playing& p = it->second;
        const auto& s = *p.samples;
        bool done = false;
        // Empty samples are passed over, since wrapping pos to 0 would still read past their end.
        if (!p.paused && !s.empty()) {
            // Panning only lowers the far ear: pan 0.7 gives 0.3 of the gain on the left and all
            // of it on the right.
            float l = p.gain * globalVolume_ * (1 - std::max(0.0f, p.pan));
            float r = p.gain * globalVolume_ * (1 + std::min(0.0f, p.pan));
            for (int i = 0; i < frames; ++i) {
                if (p.pos >= s.size()) {
                    if (!p.loop) {
                        done = true;
                        break;
                    }
                    p.pos = 0;
                }
                float v = s[p.pos++];
                out[i * 2] += v * l;
                out[i * 2 + 1] += v * r;
            }
        }
        // A finished one-shot stays silent until the engine says stop; drop its samples now.
        if (done)
            it = voices_.erase(it);
        else
            ++it;
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
