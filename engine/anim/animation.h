#pragma once
// The legacy animation component: a set of named clips on an object, played by name.

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

class Animation : public Component {
public:
    // Scene fields.
    std::vector<AssetRef<AnimationClip>> clips;
    AssetRef<AnimationClip> clip;    // the default clip; belongs to the set even when not listed
    bool playAutomatically = false;  // plays the default clip at each activation

    static constexpr float kDefaultFade = 0.3f;

    // Plays the default clip.
    bool play();
    // Continues the clip if it is already playing; otherwise stops the object's other clips and
    // starts it (from its end at a negative speed). False, and nothing happens, for a clip the
    // object lacks, on an inactive object or a disabled component.
    bool play(const std::string& name);
    // Fades the clip in and the others out over `fade` seconds; the others stop when faded out.
    // A clip already playing continues from where it is.
    void crossFade(const std::string& name, float fade = kDefaultFade);
    // Stopping rewinds the clip and leaves the transforms where they are.
    void stop();
    void stop(const std::string& name);
    // True from the play call until the clip ends, is stopped or has faded out.
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;

    // The playback settings of one clip (speed, time, weight, wrap mode); nullptr when absent.
    AnimationState* state(const std::string& name);
    const AnimationState* state(const std::string& name) const;
    // Sets a clip's speed; it is kept across plays.
    void setSpeed(const std::string& name, float speed);
    size_t clipCount() const;

    void onEnable() override;
    void onDisable() override;

    // Called by the animation module once per frame.
    void advance(float dt);

    int activeSlot = -1;  // place in the module's list

    // Entry points for calls by name (scene-bound handlers, clip events, messages).
    void playByName(std::string name);
    void crossFadeByName(std::string name);
    void stopByName(std::string name);

    static void describe(ClassInfo<Animation>& c);

private:
    // Keeps the states in step with the clip fields, which the loader or code may change.
    void sync() const;
    mutable ClipPlayer player_;
    mutable std::vector<const AnimationClip*> syncedFrom_;
};

}  // namespace engine
