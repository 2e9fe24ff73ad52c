#pragma once
// Plays a set of named clip states on one object: time, speed, wrap, fades of the weights,
// events at marked times and the blended pose. The legacy `Animation` component and the
// `Animator` are both built on it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;

// One clip on one animated object, with its own playback settings.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;   // clip time; a ping-pong clip counts [0, 2 length), the way back being the second half
    float speed = 1;  // kept across plays; a negative speed plays from the end towards the start
    float weight = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;

    float length() const { return clip ? clip->length : 0; }
    // The time the pose is sampled at, in [0, length].
    float sampleTime() const;

    // ---- run-time bookkeeping of the player
    float fadeTarget = 0;
    float fadeRate = 0;  // weight per second towards fadeTarget; 0 = no fade
    bool stopWhenFaded = false;
    bool fresh = false;                   // the first advance also fires events at the start time
    bool ended = false;                   // a once clip reached its end this frame (stops after the pose)
    std::vector<std::string> unreceived;  // event methods already reported as unreceived
    uint32_t generation = 0;              // bumped at every start and stop
    std::vector<Ref<Transform>> targets;  // one per track
    bool bound = false;
};

class ClipPlayer {
public:
    std::vector<AnimationState> states;
    // Once clips hold their last pose and keep playing (the animator's states do).
    bool holdAtEnd = false;

    AnimationState* find(std::string_view name);
    const AnimationState* find(std::string_view name) const;
    bool anyPlaying() const;

    // Starts a state from its start (its end at a negative speed).
    void start(AnimationState& s, Component& owner, float weight);
    void stop(AnimationState& s);
    void stopAll();
    // Moves the weight towards `target` in `seconds`.
    void fade(AnimationState& s, float target, float seconds, bool stopWhenFaded);

    // Advances every playing state by dt, fires the events passed on the owner's object and
    // applies the blended pose. Events may start, stop or deactivate anything.
    void advance(Component& owner, float dt);

private:
    void advanceTime(AnimationState& s, float dt);
    void fireEvents(Component& owner, size_t index);
    void applyPose(Component& owner);
    void bind(AnimationState& s, Component& owner);

    struct Pending {
        double at;
        int event;
    };
    std::vector<Pending> pending_;  // events passed in the current advance of one state
    struct Blend {
        Transform* target;
        TrackProperty property;
        Vec3 sum;
        Quat rot;
        float weight;
    };
    std::vector<Blend> blend_;
};

}  // namespace engine
