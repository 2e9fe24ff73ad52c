/*
 * Plays an object's animation clips by name, keeping one playback state per distinct clip name in
 * player_. The clip lists are plain fields that can change at any moment, so the name-based calls,
 * the queries and the per-frame advance first call sync(), which brings the states in line with
 * them. Enabling registers the component with AnimationSystem, whose frame walk then drives
 * advance(); disabling removes it and stops its clips.
 */
#include "engine/anim/animation.h"

#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace engine {

// Const because queries call it too, yet it may rebuild player_.states, so an AnimationState
// pointer obtained earlier must not be kept across a change of the clip set.
void Animation::sync() const {
    // The set: the listed clips in order, then the default clip if it is not listed.
    size_t n = 0;
    bool same = true;
    auto check = [&](const AssetRef<AnimationClip>& r) {
        if (!r.asset) return;
        if (n >= syncedFrom_.size() || syncedFrom_[n] != r.asset.get()) same = false;
        ++n;
    };
    bool defaultListed = false;
    for (auto& r : clips) {
        check(r);
        if (clip.asset && r.asset == clip.asset) defaultListed = true;
    }
    if (!defaultListed) check(clip);
    // The count catches a shortened list: with A, B synced and only A left, the one comparison
    // matches, but n is 1 against 2.
    if (same && n == syncedFrom_.size()) return;

    std::vector<AnimationState> old = std::move(player_.states);
    player_.states.clear();
    syncedFrom_.clear();
    auto addState = [&](const AssetRef<AnimationClip>& r) {
        if (!r.asset) return;
        // Recorded before the duplicate test, since check() counts duplicates too; otherwise a
        // clip listed twice would force a rebuild on every call.
        syncedFrom_.push_back(r.asset.get());
        std::string name = r.asset->name;
        for (auto& s : player_.states)
            if (s.name == name) return;  // listed twice
        // A state whose name and clip both match is moved across whole, so editing the list does
        // not interrupt a clip that is playing.
        for (auto& o : old)
            if (o.name == name && o.clip == r.asset) {
                player_.states.push_back(std::move(o));
                return;
            }
        AnimationState s;
        s.name = name;
        s.clip = r.asset;
        s.wrapMode = r.asset->wrapMode;
        player_.states.push_back(std::move(s));
    };
    for (auto& r : clips) addState(r);
    if (!defaultListed) addState(clip);
}

bool Animation::play() {
    if (!clip.asset) return false;
    return play(clip.asset->name);
}

bool Animation::play(const std::string& name) {
    sync();
    if (!isActiveAndEnabled()) return false;
    AnimationState* s = player_.find(name);
    if (!s) return false;
    for (auto& o : player_.states)
        if (&o != s && o.playing) player_.stop(o);
    // A clip already playing is not restarted; it only goes to full weight and drops any fade,
    // including one that would have stopped it.
    if (s->playing) {
        s->weight = 1;
        s->fadeRate = 0;
        s->stopWhenFaded = false;
        return true;
    }
    player_.start(*s, *this, 1);
    return true;
}

void Animation::crossFade(const std::string& name, float fade) {
    if (fade <= 0) {
        play(name);
        return;
    }
    sync();
    if (!isActiveAndEnabled()) return;
    AnimationState* s = player_.find(name);
    if (!s) return;
    for (auto& o : player_.states)
        if (&o != s && o.playing) player_.fade(o, 0, fade, true);
    // Starts at weight 0 so the fade below has something to raise; a clip already playing fades on
    // from its present weight.
    if (!s->playing) player_.start(*s, *this, 0);
    if (s->weight < 1 || s->fadeRate > 0) player_.fade(*s, 1, fade, false);
}

void Animation::stop() {
    sync();
    player_.stopAll();
}

void Animation::stop(const std::string& name) {
    sync();
    if (AnimationState* s = player_.find(name)) player_.stop(*s);
}

bool Animation::isPlaying(const std::string& name) const {
    sync();
    const AnimationState* s = player_.find(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    sync();
    return player_.anyPlaying();
}

// Null when no listed clip has that name.
AnimationState* Animation::state(const std::string& name) {
    sync();
    return player_.find(name);
}
const AnimationState* Animation::state(const std::string& name) const {
    sync();
    return player_.find(name);
}

void Animation::setSpeed(const std::string& name, float speed) {
    AnimationState* s = state(name);
    // Setting the same speed again returns here, so the trace holds only real changes.
    if (!s || s->speed == speed) return;
    s->speed = speed;
    // Headless runs see a clip change pace, not only its start.
    if (world().trace().enabled())
        world().trace().emit("clip", {{"object", gameObject().path()}, {"clip", name}, {"speed", speed}});
}

size_t Animation::clipCount() const {
    sync();
    return player_.states.size();
}

void Animation::onEnable() {
    if (auto* sys = world().system<AnimationSystem>()) sys->add(this);
    if (playAutomatically) play();
}

void Animation::onDisable() {
    if (auto* sys = world().system<AnimationSystem>()) sys->remove(this);
    // A deactivated object's clips stop where they are, as a stop call would.
    player_.stopAll();
}

void Animation::advance(float dt) {
    // Picks up clip fields edited since the last frame before time moves on.
    sync();
    player_.advance(*this, dt);
}

// The by-name entry points take one string; "" means the default clip (play) or every clip
// (stop).
void Animation::playByName(std::string name) {
    if (name.empty())
        play();
    else
        play(name);
}
// The fade length is crossFade's default argument, as the by-name form carries only the clip name.
void Animation::crossFadeByName(std::string name) { crossFade(name); }
void Animation::stopByName(std::string name) {
    if (name.empty())
        stop();
    else
        stop(name);
}

void Animation::describe(ClassInfo<Animation>& c) {
    FIELD(c, clips);
    FIELD(c, clip);
    FIELD(c, playAutomatically);
    c.method("play", &Animation::playByName);
    c.method("crossFade", &Animation::crossFadeByName);
    c.method("stop", &Animation::stopByName);
}

}  // namespace engine
