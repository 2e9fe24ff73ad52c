/*
 * Passes the starts, stops and pauses of voices from the sources to a mixer and moves the sources
 * on at each frame. Sources and listeners find the module through the world, register while
 * enabled and do without it when it is absent. Each report is turned into a VoiceInfo and sent
 * with the world time. frameBegin first advances the sources, which may end voices, and then
 * describes what is left to a mixer that asks for frames.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace engine {

// ---------------------------------------------------------------- listener

void AudioListener::onEnable() {
    if (Audio* a = world().system<Audio>()) a->listenerEnabled(this);
}
void AudioListener::onDisable() {
    if (Audio* a = world().system<Audio>()) a->listenerDisabled(this);
}

// ---------------------------------------------------------------- module

Audio::Audio(World& w) : world_(w), mixer_(std::make_unique<RecordingMixer>()) {}
Audio::~Audio() = default;

void Audio::setMixer(std::unique_ptr<Mixer> m) {
    // A null mixer brings back a recorder, so mixer_ is never empty.
    mixer_ = m ? std::move(m) : std::make_unique<RecordingMixer>();
    // A new mixer learns the current pause and volume here, but is not told of voices that already
    // play.
    mixer_->setGlobal(paused_, volume_, world_.time().time);
}

void Audio::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    mixer_->setGlobal(paused_, volume_, world_.time().time);
}

void Audio::setVolume(float v) {
    // The comparisons are arranged so that NaN fails the first one and becomes 0; 1.5 becomes 1.
    v = v >= 0 ? (v <= 1 ? v : 1.0f) : 0.0f;
    if (volume_ == v) return;
    volume_ = v;
    mixer_->setGlobal(paused_, volume_, world_.time().time);
}

void Audio::listenerEnabled(AudioListener* l) {
    // Removing it first keeps one entry per listener and moves one that is enabled again to the
    // back, where listener() looks.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    listeners_.push_back(l);
}

void Audio::listenerDisabled(AudioListener* l) {
    // The one enabled before it hears again.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// The result points at the voice and the source without owning them, so it must not outlive
// either. Its volume is the source's times the voice's scale, 0.5 and 0.5 giving 0.25; the master
// volume goes to the mixer separately through setGlobal.
VoiceInfo Audio::info(const AudioSource& s, const Voice& v) const {
    VoiceInfo i;
    i.voice = &v;
    i.source = &s;
    i.sourcePath = s.gameObject().path();
    i.position = s.transform().position();
    i.volume = s.volume() * v.volumeScale;
    return i;
}

void Audio::voiceStarted(const AudioSource& s, const Voice& v) {
    VoiceInfo i = info(s, v);
    mixer_->start(i, world_.time().time);
    if (world_.trace().enabled())
        world_.trace().emit("sound", {{"event", "start"},
                                      {"clip", v.clip ? v.clip->name : ""},
                                      {"source", i.sourcePath},
                                      {"position", {i.position.x, i.position.y, i.position.z}},
                                      {"oneShot", v.oneShot}});
}

void Audio::voiceStopped(const AudioSource& s, const Voice& v) {
    VoiceInfo i = info(s, v);
    mixer_->stop(i, world_.time().time);
    if (world_.trace().enabled())
        world_.trace().emit("sound", {{"event", "stop"},
                                      {"clip", v.clip ? v.clip->name : ""},
                                      {"source", i.sourcePath},
                                      {"position", {i.position.x, i.position.y, i.position.z}},
                                      {"oneShot", v.oneShot}});
}

void Audio::voicePaused(const AudioSource& s, const Voice& v, bool paused) {
    VoiceInfo i = info(s, v);
    if (paused)
        mixer_->pause(i, world_.time().time);
    else
        mixer_->resume(i, world_.time().time);
}

void Audio::frameBegin() {
    // Each source stores its own slot, so the list is given a way to update that number when
    // entries move. This comes before the loops, which go by index.
    sources_.compact([](AudioSource* s) -> int& { return s->activeSlot; });
    if (!paused_) {
        // Unscaled time keeps sounds at their normal pace when game time is slowed or stopped.
        float dt = world_.time().unscaledDeltaTime;
        // The count is taken first, so sources appended while voices end wait for the next frame.
        size_t n = sources_.size();
        for (size_t i = 0; i < n; ++i)
            if (AudioSource* s = sources_[i]) s->advance(dt, *this);
    }
    // This part also runs under the global pause; only sources paused on their own are left out of
    // the list.
    if (!mixer_->wantsFrames()) return;
    frameVoices_.clear();
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        if (!s || s->isPaused()) continue;
        if (s->mainVoice()) frameVoices_.push_back(info(*s, *s->mainVoice()));
        for (auto& v : s->oneShots()) frameVoices_.push_back(info(*s, v));
    }
    ListenerInfo li;
    if (AudioListener* l = listener()) {
        li.present = true;
        li.position = l->transform().position();
        li.rotation = l->transform().rotation();
    }
    mixer_->frame(frameVoices_, li);
}

// ---------------------------------------------------------------- play at a point

GameObject* playClipAtPoint(World& w, const AssetRef<AudioClip>& clip, Vec3 position, float volume) {
    return playClipAtPoint(w, clip.asset, position, volume);
}

GameObject* playClipAtPoint(World& w, std::shared_ptr<const AudioClip> clip, Vec3 position, float volume) {
    // A null clip creates no object at all.
    if (!clip) return nullptr;
    GameObject* o = w.createObject("One shot audio");
    o->transform().setPosition(position);
    auto* s = o->addComponent<AudioSource>();
    s->clip = {clip->name, clip};
    s->setVolume(volume);
    s->spatialBlend = 1;
    s->destroyWhenDone = true;
    // Played last, because the start report reads the position and volume at that moment.
    s->play();
    // Without the audio module nothing would end the voice; the object goes after the clip.
    if (!w.system<Audio>()) w.destroy(o, clip->length);
    return o;
}

// ---------------------------------------------------------------- installation

void registerAudioClasses(Registry& r) {
    r.add<AudioSource>();
    r.add<AudioListener>();
}

void installAudio(World& w, Project* project) {
    w.addSystem<Audio>(w);
    if (!project) return;
    // The lookup function below shares ownership, so the library lives on after this call.
    auto library = std::make_shared<SoundLibrary>(project->dir() / "sounds");
    // Asking for the problems makes the library read its table now, so mistakes are logged at
    // installation and not at the first lookup.
    for (auto& p : library->problems()) w.log().write(p);
    project->assets().addKind<AudioClip>(
        [library](const std::string& name, std::string& error) { return library->find(name, error); });
}

}  // namespace engine
