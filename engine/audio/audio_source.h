#pragma once
// A sound source on an object: one clip played with play() (which replaces what it played) and
// any number of overlapping one-shots.

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

class Audio;

class AudioSource : public Component {
public:
    // Scene fields.
    AssetRef<AudioClip> clip;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays from the start at each activation
    float spatialBlend = 0;    // 0 = flat, 1 = fully positional
    float minDistance = 1;
    float maxDistance = 500;

    float volume() const { return volume_; }
    // Clamped to [0, 1]: faders stop on reaching exactly 0 or 1.
    void setVolume(float v);

    // Plays `clip` from the start, replacing what play() started before. Nothing happens without
    // a clip or while the source is inactive or disabled.
    void play();
    // Stops the clip and every one-shot in progress.
    void stop();
    void pause();
    void unPause();
    // An overlapping play of another clip; the source's clip is untouched. A null clip plays
    // nothing.
    void playOneShot(const AssetRef<AudioClip>& c, float volumeScale = 1);
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1);
    // True while the clip or a one-shot plays (a paused source is not playing; a globally
    // paused one still is). A clip that does not loop ends after its length.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip played by play(); 0 when it is not playing.
    float time() const;
    void setTime(float t);

    // The voices this source plays (the clip first, then the one-shots).
    const std::optional<Voice>& mainVoice() const { return main_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

    void onEnable() override;
    void onDisable() override;

    // The module moves the voices on by `dt` seconds of real time.
    void advance(float dt, Audio& audio);
    // The object goes once nothing plays any more (play at a point).
    bool destroyWhenDone = false;
    int activeSlot = -1;

    static void describe(ClassInfo<AudioSource>& c);

    // Entry points for calls by name.
    void playByName() { play(); }

private:
    void stopVoice(Voice& v);
    Voice makeVoice(std::shared_ptr<const AudioClip> c, bool oneShot, float scale);
    float volume_ = 1;
    bool paused_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
