#pragma once
// What plays: voices (a clip playing on a source) and the interface through which they reach a
// device. The desktop front end mixes to the sound card; headless, a recording mixer lists every
// start and stop for tests and the trace.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

class AudioSource;

struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    bool oneShot = false;
    bool loop = false;
    float time = 0;         // seconds into the clip
    float volumeScale = 1;  // a one-shot's own scale; the source's volume applies on top
    bool paused = false;    // paused by its source
};

// What the mixer is told about a voice when it starts, stops, pauses or resumes.
struct VoiceInfo {
    const Voice* voice = nullptr;
    const AudioSource* source = nullptr;  // valid during the call only
    std::string sourcePath;
    Vec3 position{0};
    float volume = 1;  // source volume x the voice's scale
};

struct ListenerInfo {
    bool present = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void start(const VoiceInfo& v, double time) = 0;
    virtual void stop(const VoiceInfo& v, double time) = 0;
    virtual void pause(const VoiceInfo& /*v*/, double /*time*/) {}
    virtual void resume(const VoiceInfo& /*v*/, double /*time*/) {}
    // Global listener pause and volume.
    virtual void setGlobal(bool /*paused*/, float /*volume*/, double /*time*/) {}
    // A device mixer wants every playing voice with its source's pose each frame; a recorder
    // does not, which keeps the headless frame cheap.
    virtual bool wantsFrames() const { return false; }
    virtual void frame(const std::vector<VoiceInfo>& /*playing*/, const ListenerInfo& /*listener*/) {}
};

// Headless: remembers what happened.
class RecordingMixer : public Mixer {
public:
    enum class Kind { Start, Stop, Pause, Resume, Global };
    struct Entry {
        Kind kind;
        double time;
        std::string clip;
        std::string source;
        Vec3 position{0};
        float volume = 1;
        bool oneShot = false;
        uint64_t voice = 0;
        bool paused = false;  // for Global
    };
    std::vector<Entry> entries;

    void start(const VoiceInfo& v, double time) override { add(Kind::Start, v, time); }
    void stop(const VoiceInfo& v, double time) override { add(Kind::Stop, v, time); }
    void pause(const VoiceInfo& v, double time) override { add(Kind::Pause, v, time); }
    void resume(const VoiceInfo& v, double time) override { add(Kind::Resume, v, time); }
    void setGlobal(bool paused, float volume, double time) override {
        entries.push_back({Kind::Global, time, "", "", Vec3(0), volume, false, 0, paused});
    }

    // Entries of a kind, optionally only those of one clip.
    std::vector<Entry> of(Kind k, std::string_view clip = {}) const;
    size_t count(Kind k, std::string_view clip = {}) const { return of(k, clip).size(); }
    void clear() { entries.clear(); }

private:
    void add(Kind k, const VoiceInfo& v, double time);
};

}  // namespace engine
