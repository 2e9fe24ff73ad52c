/*
 * Moves playing clip states through time, sends the events they pass to the object's components
 * and writes the resulting pose into transforms. In advance each playing state gets its fade step
 * first, then advanceTime fills pending_ with the events of that step and fireEvents delivers them
 * before the next state moves. Once the states have moved, applyPose writes one pose from their
 * times and weights, and states marked as ended are stopped after that. Event handlers can change
 * the player, so the code goes by indices, a handle and the generation counter instead of trusting
 * references across a call.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

// More passes than this in one frame (a tiny clip at a huge speed) fire no further events.
constexpr int kMaxEventsPerAdvance = 256;

// quatFromEuler (Z, then X, then Y) without its general axis-angle path: poses convert one
// rotation per track per frame.
Quat eulerToQuat(Vec3 e) {
    // A quaternion holds the cosine and sine of half the angle, hence the 0.5. A turn of 90
    // degrees about y gives about (0.707, 0, 0.707, 0).
    const float hx = e.x * kDeg2Rad * 0.5f, hy = e.y * kDeg2Rad * 0.5f, hz = e.z * kDeg2Rad * 0.5f;
    const Quat qy(std::cos(hy), 0, std::sin(hy), 0);
    const Quat qx(std::cos(hx), std::sin(hx), 0, 0);
    const Quat qz(std::cos(hz), 0, 0, std::sin(hz));
    return qy * qx * qz;
}

// Events go to the object's behaviours, not to the media components that play clips and sounds:
// an event "play" meant for a music holder must not also restart the object's clips.
bool sendEvent(GameObject& o, const ClipEvent& e) {
    bool any = false;
    const auto& comps = o.components();
    // A handler may add components; walk the ones present now, by index.
    size_t n = comps.size();
    // The second test covers a list that has become shorter during the walk.
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->destroyed() || dynamic_cast<Transform*>(c) || dynamic_cast<Animation*>(c) ||
            dynamic_cast<Animator*>(c) || dynamic_cast<AudioSource*>(c) || dynamic_cast<AudioListener*>(c))
            continue;
        // The call stands before the ||, so the remaining components still get the event after one
        // has accepted it.
        any = c->call(e.method, e.arg) || any;
    }
    return any;
}

double posMod(double v, double p) {
    // fmod keeps the sign of v, so a negative remainder is moved up by one period: posMod(-0.25,
    // 2) gives 1.75. An exact multiple of p gives 0.
    double r = std::fmod(v, p);
    return r < 0 ? r + p : r;
}

}  // namespace

float AnimationState::sampleTime() const {
    float len = length();
    if (len <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Loop:
            return std::clamp(time, 0.0f, len);
        case WrapMode::PingPong:
            // On the way back the time is mirrored: with length 2, time 3 samples at 4 - 3 = 1.
            return time <= len ? std::max(time, 0.0f) : std::max(0.0f, 2 * len - time);
        default:
            return std::clamp(time, 0.0f, len);
    }
}

AnimationState* ClipPlayer::find(std::string_view name) {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}
const AnimationState* ClipPlayer::find(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool ClipPlayer::anyPlaying() const {
    for (auto& s : states)
        if (s.playing) return true;
    return false;
}

// Targets match the clip's tracks by index. A path that finds nothing still takes its slot, and
// applyPose skips the empty ones.
void ClipPlayer::bind(AnimationState& s, Component& owner) {
    s.targets.clear();
    if (s.clip) {
        s.targets.reserve(s.clip->tracks.size());
        for (auto& t : s.clip->tracks)
            s.targets.emplace_back(t.path.empty() ? &owner.transform() : owner.transform().find(t.path));
    }
    s.bound = true;
}

void ClipPlayer::start(AnimationState& s, Component& owner, float weight) {
    // A reverse play begins at the end; speed 0 begins at 0 like a forward one.
    s.time = s.speed < 0 ? s.length() : 0;
    s.weight = weight;
    s.playing = true;
    s.fresh = true;
    s.ended = false;
    s.fadeRate = 0;
    s.stopWhenFaded = false;
    // A handler that restarts its own state leaves playing true, so the new generation is what
    // tells fireEvents to drop the old events.
    ++s.generation;
    // The hierarchy may have changed since the last play.
    bind(s, owner);
    World& w = owner.world();
    if (w.trace().enabled())
        w.trace().emit("clip", {{"object", owner.gameObject().path()}, {"clip", s.name}, {"speed", s.speed}});
}

void ClipPlayer::stop(AnimationState& s) {
    // A state already at rest keeps its generation. One that is not playing but has time or weight
    // left is still reset.
    if (!s.playing && s.time == 0 && s.weight == 0) return;
    s.playing = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate = 0;
    s.stopWhenFaded = false;
    s.ended = false;
    ++s.generation;
}

void ClipPlayer::stopAll() {
    for (auto& s : states) stop(s);
}

// The rate is measured for a full move between 0 and 1. With seconds = 2 it is 0.5 per second, so
// going from 0.5 to 1 takes 1 second.
void ClipPlayer::fade(AnimationState& s, float target, float seconds, bool stopWhenFaded) {
    s.fadeTarget = target;
    s.stopWhenFaded = stopWhenFaded;
    if (seconds <= 0) {
        s.weight = target;
        s.fadeRate = 0;
        // No later advance will see a fade here, so the stop has to happen at once.
        if (stopWhenFaded && target <= 0) stop(s);
        return;
    }
    s.fadeRate = 1.0f / seconds;
}

// Moves the state's time and collects the events passed, in the order they are passed.
void ClipPlayer::advanceTime(AnimationState& s, float dt) {
    // Cleared before the early return, or advance would deliver the previous state's events for
    // this one.
    pending_.clear();
    const double len = s.length();
    const double d = static_cast<double>(dt) * s.speed;
    // A step of zero leaves fresh set, so events at the start time wait for the first real
    // movement.
    if (len <= 0 || d == 0) return;
    const bool inclusive = s.fresh;
    s.fresh = false;
    const double a = s.time;
    double b = a + d;
    const bool forward = d > 0;
    const bool clamped = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever;
    // b stays unwrapped for the periodic modes, which lets the event search below see each pass
    // through the clip.
    if (clamped) b = std::clamp(b, 0.0, len);

    const auto& events = s.clip->events;
    if (!events.empty()) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        // The start of a step belongs to the step before it, so an event exactly there counts only
        // for a fresh state. The end of the step is included.
        auto passed = [&](double u) {
            if (u < lo || u > hi) return false;
            if (u == a) return inclusive;
            return true;
        };
        // Finds the repeats first + k * period that lie within the step. With length 2, a step
        // from 1.5 to 2.5 and an event at 0.25, k0 and k1 are both 1 and the event is passed at
        // 2.25. The cap counts the step's events together, not per event.
        auto addPeriodic = [&](double first, double period, int idx) {
            double k0 = std::ceil((lo - first) / period), k1 = std::floor((hi - first) / period);
            for (double k = k0; k <= k1 && static_cast<int>(pending_.size()) < kMaxEventsPerAdvance; ++k) {
                double u = first + k * period;
                if (passed(u)) pending_.push_back({u, idx});
            }
        };
        for (int i = 0; i < static_cast<int>(events.size()); ++i) {
            double e = events[static_cast<size_t>(i)].time;
            switch (s.wrapMode) {
                case WrapMode::Loop:
                    addPeriodic(e, len, i);
                    break;
                case WrapMode::PingPong:
                    addPeriodic(e, 2 * len, i);
                    // A ping-pong cycle passes an inner event twice: with length 2, one at 0.5
                    // comes at 0.5 and 3.5 of 4. At 0 or at the full length both passes coincide,
                    // so a second entry would fire it twice.
                    if (e > 0 && e < len) addPeriodic(2 * len - e, 2 * len, i);
                    break;
                default:
                    if (passed(e)) pending_.push_back({e, i});
            }
        }
        // Entries were gathered event by event, so they need sorting by time, downwards in reverse
        // play. The stable sort keeps clip order for events at the same time.
        if (pending_.size() > 1)
            std::stable_sort(pending_.begin(), pending_.end(), [forward](const Pending& x, const Pending& y) {
                return forward ? x.at < y.at : x.at > y.at;
            });
    }

    switch (s.wrapMode) {
        case WrapMode::Loop:
            s.time = static_cast<float>(posMod(b, len));
            break;
        case WrapMode::PingPong:
            s.time = static_cast<float>(posMod(b, 2 * len));
            break;
        case WrapMode::ClampForever:
            s.time = static_cast<float>(b);
            break;
        case WrapMode::Once:
            s.time = static_cast<float>(b);
            // Only marks the state: stopping here would reset time and weight before applyPose
            // could write the last pose.
            if (!holdAtEnd && (forward ? b >= len : b <= 0)) s.ended = true;
            break;
    }
}

void ClipPlayer::fireEvents(Component& owner, size_t index) {
    if (pending_.empty()) return;
    // The handlers may change this player; work from a copy and stop once the state is no
    // longer the one that passed the events.
    auto due = pending_;
    World& w = owner.world();
    // A handler may destroy the owner, so the handle is resolved before the owner or the states
    // are touched again.
    Handle self = owner.handle();
    uint32_t gen = states[index].generation;
    // This copy of the pointer keeps the events alive if a handler gives the state another clip.
    auto clip = states[index].clip;
    for (auto& p : due) {
        const ClipEvent& e = clip->events[static_cast<size_t>(p.event)];
        bool received = sendEvent(owner.gameObject(), e);
        if (w.resolve(self) != &owner || owner.destroyed()) return;
        if (index >= states.size()) return;
        // Looked up again after each handler, because adding states can move the vector's storage.
        AnimationState& s = states[index];
        // A missing receiver is logged once per state and method; start and stop do not clear that
        // list.
        if (!received && std::find(s.unreceived.begin(), s.unreceived.end(), e.method) == s.unreceived.end()) {
            s.unreceived.push_back(e.method);
            w.log().write("Animation event \"" + e.method + "\" of clip \"" + s.name + "\" on \"" +
                          owner.gameObject().path() + "\" has no receiver");
        }
        // The rest of the events are dropped once the state was stopped or restarted or the owner
        // switched off.
        if (s.generation != gen || !s.playing || !owner.isActiveAndEnabled()) return;
    }
}

void ClipPlayer::advance(Component& owner, float dt) {
    for (size_t i = 0; i < states.size(); ++i) {
        AnimationState* s = &states[i];
        if (!s->playing) continue;
        if (s->fadeRate > 0) {
            float step = s->fadeRate * dt;
            // Landing exactly on the target avoids overshoot: at weight 0.95, target 1 and step
            // 0.1 the weight becomes 1, not 1.05.
            if (std::fabs(s->fadeTarget - s->weight) <= step) {
                s->weight = s->fadeTarget;
                s->fadeRate = 0;
                if (s->stopWhenFaded && s->weight <= 0) {
                    // Stopped before its time moves, so a state that has faded out fires no events
                    // in this frame.
                    stop(*s);
                    continue;
                }
            } else {
                s->weight += s->weight < s->fadeTarget ? step : -step;
            }
        }
        advanceTime(*s, dt);
        if (!pending_.empty()) {
            fireEvents(owner, i);
            // No pose is written in this frame once a handler has disabled or destroyed the owner.
            if (owner.destroyed() || !owner.isActiveAndEnabled()) return;
        }
    }
    applyPose(owner);
    for (auto& s : states)
        if (s.ended) stop(s);
}

void ClipPlayer::applyPose(Component& owner) {
    // The usual case is one state at full weight: write its samples straight through.
    AnimationState* only = nullptr;
    int contributing = 0;
    for (auto& s : states)
        if (s.playing && s.weight > 0 && s.clip && !s.clip->tracks.empty()) {
            ++contributing;
            only = &s;
        }
    if (contributing == 0) return;
    // At full weight nothing of the object's present pose remains, so the blend list can be
    // skipped with the same result.
    if (contributing == 1 && only->weight >= 1) {
        AnimationState& s = *only;
        if (!s.bound) bind(s, owner);
        float t = s.sampleTime();
        const auto& tracks = s.clip->tracks;
        for (size_t k = 0; k < tracks.size() && k < s.targets.size(); ++k) {
            Transform* tr = s.targets[k].get();
            if (!tr) continue;
            Vec3 v = tracks[k].sample(t);
            switch (tracks[k].property) {
                case TrackProperty::Position:
                    tr->setLocalPosition(v);
                    break;
                case TrackProperty::Rotation:
                    tr->setLocalRotation(eulerToQuat(v));
                    break;
                case TrackProperty::Scale:
                    tr->setLocalScale(v);
                    break;
            }
        }
        return;
    }
    blend_.clear();
    for (auto& s : states) {
        if (!s.playing || s.weight <= 0 || !s.clip) continue;
        if (!s.bound) bind(s, owner);
        float t = s.sampleTime();
        const auto& tracks = s.clip->tracks;
        for (size_t k = 0; k < tracks.size() && k < s.targets.size(); ++k) {
            Transform* tr = s.targets[k].get();
            if (!tr) continue;
            Vec3 v = tracks[k].sample(t);
            Blend* b = nullptr;
            for (auto& e : blend_)
                if (e.target == tr && e.property == tracks[k].property) b = &e;
            if (!b) {
                // The zero quaternion is a start value for a sum, not a rotation; it is normalized
                // after the last state is added.
                blend_.push_back({tr, tracks[k].property, Vec3(0), Quat(0, 0, 0, 0), 0});
                b = &blend_.back();
            }
            if (b->property == TrackProperty::Rotation) {
                Quat q = eulerToQuat(v);
                // q and -q are the same rotation but would cancel in a sum, so each further sample
                // is flipped to the side of the sum so far.
                if (b->weight > 0 && glm::dot(b->rot, q) < 0) q = -q;
                b->rot += q * s.weight;
            } else {
                b->sum += v * s.weight;
            }
            b->weight += s.weight;
        }
    }
    // Weights adding up to less than one blend with the pose the object has.
    for (auto& b : blend_) {
        // Never zero, since only states with a positive weight add to it. Weights of 0.75 and 0.75
        // on positions 0 and 2 give 1.5 / 1.5 = 1 at f = 1; a lone weight of 0.25 moves the object
        // a quarter of the way to its sample.
        float total = b.weight;
        float f = std::min(total, 1.0f);
        switch (b.property) {
            case TrackProperty::Position: {
                Vec3 v = b.sum / total;
                b.target->setLocalPosition(f >= 1 ? v
                                                  : b.target->localPosition() + (v - b.target->localPosition()) * f);
                break;
            }
            case TrackProperty::Scale: {
                Vec3 v = b.sum / total;
                b.target->setLocalScale(f >= 1 ? v : b.target->localScale() + (v - b.target->localScale()) * f);
                break;
            }
            case TrackProperty::Rotation: {
                Quat q = glm::normalize(b.rot);
                b.target->setLocalRotation(f >= 1 ? q : glm::slerp(b.target->localRotation(), q, f));
                break;
            }
        }
    }
}

}  // namespace engine
