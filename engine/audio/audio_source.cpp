/*
 * Keeps one main voice and any number of one-shots for a source and reports their changes to the
 * audio module. play replaces the main voice, while playOneShot adds to the list. Audio calls
 * advance each frame, which moves the voices on and ends those that have run out. Without the
 * module voices are still stored, but nothing is reported and nothing ends them by time.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace engine {

void AudioSource::setVolume(float v) {
    // NaN is treated as silence rather than passed on to the mix.
    volume_ = v >= 0 ? (v <= 1 ? v : 1.0f) : 0.0f;
}

Voice AudioSource::makeVoice(std::shared_ptr<const AudioClip> c, bool oneShot, float scale) {
    Voice v;
    Audio* audio = world().system<Audio>();
    // Real ids begin at 1, because nextVoiceId increments before it returns; 0 marks a voice made
    // without the module.
    v.id = audio ? audio->nextVoiceId() : 0;
    v.clip = std::move(c);
    v.oneShot = oneShot;
    v.loop = !oneShot && loop;
    v.volumeScale = scale;
    return v;
}

void AudioSource::stopVoice(Voice& v) {
    if (Audio* audio = world().system<Audio>()) audio->voiceStopped(*this, v);
}

void AudioSource::play() {
    if (!clip.asset || !isActiveAndEnabled()) return;
    if (main_) {
        stopVoice(*main_);
        main_.reset();
    }
    // A restart also lifts a pause, otherwise advance would leave the new voice standing.
    paused_ = false;
    main_ = makeVoice(clip.asset, false, 1);
    if (Audio* audio = world().system<Audio>()) audio->voiceStarted(*this, *main_);
}

void AudioSource::stop() {
    if (main_) {
        stopVoice(*main_);
        main_.reset();
    }
    // Taken out first: a stop listener must not see the voices it is told about.
    auto shots = std::move(oneShots_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    oneShots_.clear();
    for (auto& v : shots) stopVoice(v);
    paused_ = false;
}

void AudioSource::pause() {
    if (paused_) return;
    paused_ = true;
    Audio* audio = world().system<Audio>();
    if (!audio) return;
    if (main_) audio->voicePaused(*this, *main_, true);
    for (auto& v : oneShots_) audio->voicePaused(*this, v, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    Audio* audio = world().system<Audio>();
    if (!audio) return;
    if (main_) audio->voicePaused(*this, *main_, false);
    for (auto& v : oneShots_) audio->voicePaused(*this, v, false);
}

void AudioSource::playOneShot(const AssetRef<AudioClip>& c, float volumeScale) { playOneShot(c.asset, volumeScale); }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    oneShots_.push_back(makeVoice(std::move(c), true, volumeScale));
    if (Audio* audio = world().system<Audio>()) audio->voiceStarted(*this, oneShots_.back());
}

// Knows only the source's own pause; under the global one it still answers true.
bool AudioSource::isPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::time() const { return main_ ? main_->time : 0; }

void AudioSource::setTime(float t) {
    if (!main_ || !main_->clip) return;
    // A time set to the full length makes the next advance end the voice or wrap it.
    main_->time = std::clamp(t, 0.0f, main_->clip->length);
}

void AudioSource::onEnable() {
    if (Audio* audio = world().system<Audio>()) audio->add(this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    // An inactive source is silent: everything it plays stops.
    stop();
    if (Audio* audio = world().system<Audio>()) audio->remove(this);
}

void AudioSource::advance(float dt, Audio& audio) {
    if (paused_) return;
    // The sign of pitch is dropped: -2 runs through a clip as fast as 2, and time only counts up.
    const float step = dt * std::fabs(pitch);
    if (main_) {
        Voice& v = *main_;
        v.time += step;
        float len = v.clip->length;
        // Summed float steps can land just short of the length; the tolerance spares the voice an
        // extra frame.
        if (v.time >= len - 1e-5f) {
            // Read again at each end, so switching loop off during play lets the current pass
            // finish and then stops.
            v.loop = loop;
            if (v.loop) {
                // The overshoot is kept: with length 2, time 2.5 goes on at 0.5.
                v.time = std::fmod(v.time, len);
            } else {
                v.time = len;
                // Moved out before the report, so the source no longer shows a main voice while
                // the stop is handled.
                Voice ended = std::move(v);
                main_.reset();
                audio.voiceStopped(*this, ended);
            }
        }
    }
    if (!oneShots_.empty()) {
        // Closes the gaps in place: if the second of three shots ends, the third moves to index 1
        // and n becomes 2. The test n != i avoids moving a voice onto itself.
        size_t n = 0;
        for (size_t i = 0; i < oneShots_.size(); ++i) {
            Voice& v = oneShots_[i];
            v.time += step;
            if (v.time >= v.clip->length - 1e-5f) {
                v.time = v.clip->length;
                audio.voiceStopped(*this, v);
                continue;
            }
            if (n != i) oneShots_[n] = std::move(v);
            ++n;
        }
        oneShots_.resize(n);
    }
    // Also true for a source that never played, so playClipAtPoint starts its clip right after
    // setting the flag.
    if (destroyWhenDone && !main_ && oneShots_.empty()) world().destroy(&gameObject());
}

void AudioSource::describe(ClassInfo<AudioSource>& c) {
    FIELD(c, clip);
    // Goes through the setter, so a volume given by data is clamped like one set in code.
    c.property<float>("volume", &AudioSource::volume, &AudioSource::setVolume);
    FIELD(c, pitch);
    FIELD(c, loop);
    FIELD(c, playOnAwake);
    FIELD(c, spatialBlend);
    FIELD(c, minDistance);
    FIELD(c, maxDistance);
    c.method("play", &AudioSource::playByName);
    METHOD(c, stop);
    METHOD(c, pause);
    METHOD(c, unPause);
}

}  // namespace engine
