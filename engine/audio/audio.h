#pragma once
// The audio module: the sources and the listener of the world, global pause and volume, play at
// a point, and the mixer every start and stop goes to.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/active_list.h"
#include "engine/core/world.h"

namespace engine {

class Project;

// The ear of the world. With several enabled, the most recently enabled one hears.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

class Audio : public Subsystem {
public:
    explicit Audio(World& w);
    ~Audio() override;

    // Replaces the mixer (the front end installs its device mixer); the recorder is the default.
    void setMixer(std::unique_ptr<Mixer> m);
    Mixer& mixer() { return *mixer_; }
    // The default mixer, or nullptr once another was installed.
    RecordingMixer* recorder() { return dynamic_cast<RecordingMixer*>(mixer_.get()); }

    // Holds every voice where it is (point voices too); sources keep reporting that they play.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // Master volume, clamped to [0, 1].
    void setVolume(float v);
    float volume() const { return volume_; }

    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    // Voices move on in real time at the start of each frame: a clip started in one frame has
    // played for the time between that frame and this one.
    void frameBegin() override;

    // ---- for sources and listeners
    uint64_t nextVoiceId() { return ++voiceCounter_; }
    void voiceStarted(const AudioSource& s, const Voice& v);
    void voiceStopped(const AudioSource& s, const Voice& v);
    void voicePaused(const AudioSource& s, const Voice& v, bool paused);
    void add(AudioSource* s) { sources_.add(s, s->activeSlot); }
    void remove(AudioSource* s) { sources_.remove(s->activeSlot); }
    void listenerEnabled(AudioListener* l);
    void listenerDisabled(AudioListener* l);

private:
    VoiceInfo info(const AudioSource& s, const Voice& v) const;
    World& world_;
    std::unique_ptr<Mixer> mixer_;
    ActiveList<AudioSource> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<VoiceInfo> frameVoices_;
    bool paused_ = false;
    float volume_ = 1;
    uint64_t voiceCounter_ = 0;
};

// A free-standing sound at a world point: a short-lived object "One shot audio" with a fully
// positional source, gone once the clip has played. Returns it, or nullptr for a null clip.
GameObject* playClipAtPoint(World& w, const AssetRef<AudioClip>& clip, Vec3 position, float volume = 1);
GameObject* playClipAtPoint(World& w, std::shared_ptr<const AudioClip> clip, Vec3 position, float volume = 1);

void registerAudioClasses(Registry& r);
// Adds the module to the world; with a project, sounds come from its sounds/sounds.json.
void installAudio(World& w, Project* project);

}  // namespace engine
