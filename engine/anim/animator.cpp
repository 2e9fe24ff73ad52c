/*
 * Runs a state machine over named clips: transitions tested against named parameters choose the
 * current state, and the ClipPlayer plays its clip. Each advance() first syncs the player with the
 * scene fields, then takes at most one transition, then moves the time and the clips on. play()
 * and crossFade() reach a state through the same enter() as transitions do. current_ and
 * stateTime_ belong together: enter() sets both, and exit times are measured from them. The JSON
 * codecs for states and transitions come first.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace engine {

// ---------------------------------------------------------------- scene codecs

namespace {

// A field left out keeps the value out came with, such as speed 1 in a fresh state. Only the name
// is required.
bool readState(const nlohmann::json& j, AnimatorStateDef& out, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("expected {\"name\": ..., \"clip\": ...}"), false;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return ctx.error("a state needs a \"name\""), false;
    out.name = j["name"].get<std::string>();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "clip" && it.key() != "speed")
            return ctx.error("unknown field \"" + it.key() + "\" in state \"" + out.name + "\""), false;
    if (j.contains("clip") && !readValue(j["clip"], out.clip, ctx)) return false;
    if (j.contains("speed") && !readValue(j["speed"], out.speed, ctx)) return false;
    return true;
}

void writeState(const AnimatorStateDef& v, nlohmann::json& out) {
    nlohmann::json clip;
    writeValue(v.clip, clip);
    out = {{"name", v.name}, {"clip", clip}, {"speed", v.speed}};
}

bool readTransition(const nlohmann::json& j, AnimatorTransition& out, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a transition {\"from\", \"to\", \"when\"}"), false;
    // Unlike readState(), this starts from the defaults, because conditions are appended and those
    // of an earlier value would otherwise remain.
    out = {};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "from" && it.key() != "to" && it.key() != "when" && it.key() != "exitTime" &&
            it.key() != "duration")
            return ctx.error("unknown field \"" + it.key() + "\" in a transition"), false;
    if (j.contains("from") && !readValue(j["from"], out.from, ctx)) return false;
    if (!j.contains("to") || !readValue(j["to"], out.to, ctx) || out.to.empty())
        return ctx.error("a transition needs a \"to\" state"), false;
    if (j.contains("exitTime") && !readValue(j["exitTime"], out.exitTime, ctx)) return false;
    if (j.contains("duration") && !readValue(j["duration"], out.duration, ctx)) return false;
    if (j.contains("when")) {
        const auto& w = j["when"];
        if (!w.is_array()) return ctx.error("\"when\" must be a list of conditions"), false;
        for (const auto& c : w) {
            AnimatorCondition cond;
            if (!c.is_object()) return ctx.error("a condition must be an object"), false;
            // A trigger needs no test, so the rest of the condition is not looked at.
            if (c.contains("trigger") && c["trigger"].is_string()) {
                cond.parameter = c["trigger"].get<std::string>();
                cond.mode = AnimatorCondition::Mode::Trigger;
                out.conditions.push_back(cond);
                continue;
            }
            if (!c.contains("parameter") || !c["parameter"].is_string())
                return ctx.error("a condition needs a \"parameter\" or a \"trigger\""), false;
            cond.parameter = c["parameter"].get<std::string>();
            using M = AnimatorCondition::Mode;
            // One condition holds one test, the first present in the order listed here. A range
            // such as 0.1 to 0.5 therefore takes two conditions, one "greater" and one "less".
            bool found = false;
            for (auto [key, mode] : {std::pair{"is", M::If},
                                     {"greater", M::Greater},
                                     {"less", M::Less},
                                     {"equals", M::Equals},
                                     {"notEqual", M::NotEqual}}) {
                if (!c.contains(key)) continue;
                const auto& v = c[key];
                if (mode == M::If) {
                    if (!v.is_boolean()) return ctx.error("\"is\" must be true or false"), false;
                    // The wanted truth value goes into the mode, so the threshold plays no part in
                    // boolean tests.
                    cond.mode = v.get<bool>() ? M::If : M::IfNot;
                } else {
                    if (!v.is_number()) return ctx.error(std::string("\"") + key + "\" must be a number"), false;
                    cond.mode = mode;
                    cond.threshold = v.get<float>();
                }
                found = true;
                break;
            }
            if (!found) return ctx.error("condition on \"" + cond.parameter + "\" has no test"), false;
            out.conditions.push_back(cond);
        }
    }
    return true;
}

// The reverse of readTransition(). Defaults are written out too: an exitTime of -1 reads back as
// no exit time.
void writeTransition(const AnimatorTransition& v, nlohmann::json& out) {
    nlohmann::json when = nlohmann::json::array();
    using M = AnimatorCondition::Mode;
    for (auto& c : v.conditions) {
        switch (c.mode) {
            case M::Trigger:
                when.push_back({{"trigger", c.parameter}});
                break;
            case M::If:
                when.push_back({{"parameter", c.parameter}, {"is", true}});
                break;
            case M::IfNot:
                when.push_back({{"parameter", c.parameter}, {"is", false}});
                break;
            case M::Greater:
                when.push_back({{"parameter", c.parameter}, {"greater", c.threshold}});
                break;
            case M::Less:
                when.push_back({{"parameter", c.parameter}, {"less", c.threshold}});
                break;
            case M::Equals:
                when.push_back({{"parameter", c.parameter}, {"equals", c.threshold}});
                break;
            case M::NotEqual:
                when.push_back({{"parameter", c.parameter}, {"notEqual", c.threshold}});
                break;
        }
    }
    out = {{"from", v.from}, {"to", v.to}, {"when", when}, {"exitTime", v.exitTime}, {"duration", v.duration}};
}

}  // namespace

const FieldType& FieldTypeOf<AnimatorStateDef>::get() { return valueType<AnimatorStateDef, readState, writeState>(); }
const FieldType& FieldTypeOf<AnimatorTransition>::get() {
    return valueType<AnimatorTransition, readTransition, writeTransition>();
}

// ---------------------------------------------------------------- the component

void Animator::sync() {
    bool same = syncedFrom_.size() == states.size();
    for (size_t i = 0; same && i < states.size(); ++i)
        same = syncedFrom_[i].first == states[i].name && syncedFrom_[i].second == states[i].clip.get();
    if (same) {
        // Speeds may be edited at any time.
        for (size_t i = 0; i < states.size() && i < player_.states.size(); ++i)
            player_.states[i].speed = states[i].speed;
        return;
    }
    std::vector<AnimationState> old = std::move(player_.states);
    player_.states.clear();
    syncedFrom_.clear();
    for (auto& d : states) {
        syncedFrom_.emplace_back(d.name, d.clip.get());
        AnimationState s;
        // A state whose name and clip are both unchanged takes its old playback along, so editing
        // one state does not interrupt another. A new clip under an old name starts fresh.
        for (auto& o : old)
            if (o.name == d.name && o.clip == d.clip.asset) s = std::move(o);
        s.name = d.name;
        s.clip = d.clip.asset;
        s.speed = d.speed;
        if (d.clip) s.wrapMode = d.clip.asset->wrapMode;
        player_.states.push_back(std::move(s));
    }
    // The current state was removed or renamed. With current_ empty, advance() does nothing until
    // a state is entered again.
    if (!current_.empty() && !player_.find(current_)) current_.clear();
}

// Expects a synced player and leaves the checks for activity and for the current state to its
// callers. An unknown state changes nothing, and current_ stays.
void Animator::enter(const std::string& state, float fade) {
    AnimationState* s = player_.find(state);
    if (!s) {
        // One message per component, whatever the name, so a bad transition that holds in every
        // frame does not flood the log.
        if (!warnedUnknown_) {
            warnedUnknown_ = true;
            log("Animator on \"" + gameObject().path() + "\" has no state \"" + state + "\"");
        }
        return;
    }
    current_ = state;
    stateTime_ = 0;
    if (fade > 0) {
        for (auto& o : player_.states)
            if (&o != s && o.playing) player_.fade(o, 0, fade, true);
        // The target may still be playing from an earlier fade. Stopping it first makes it start
        // anew, and it enters at weight 0 before fading up to 1.
        player_.stop(*s);
        player_.start(*s, *this, 0);
        player_.fade(*s, 1, fade, false);
    } else {
        player_.stopAll();
        player_.start(*s, *this, 1);
    }
}

// Syncs before anything else, so a state added to the field since the last frame can be played at
// once.
void Animator::play(const std::string& state) {
    sync();
    if (!isActiveAndEnabled() || state == current_) return;
    enter(state, 0);
}

// With seconds at 0 or below, enter() switches at once, as play() does.
void Animator::crossFade(const std::string& state, float seconds) {
    sync();
    if (!isActiveAndEnabled() || state == current_) return;
    enter(state, seconds);
}

// Not wrapped: 5 seconds in a looping 2-second clip give 2.5. With no current state or no length
// it gives 0, so an exitTime above 0 is not reached there.
float Animator::normalizedTime() const {
    const AnimationState* s = player_.find(current_);
    if (!s || s->length() <= 0) return 0;
    return static_cast<float>(stateTime_ / s->length());
}

// All kinds share one float per name, and setting a name again replaces its kind as well. Integers
// are exact up to 16777216; 16777217 is stored as 16777216.
void Animator::setBool(const std::string& n, bool v) { params_[n] = {ParamType::Bool, v ? 1.0f : 0.0f}; }
void Animator::setInteger(const std::string& n, int v) { params_[n] = {ParamType::Int, static_cast<float>(v)}; }
void Animator::setFloat(const std::string& n, float v) { params_[n] = {ParamType::Float, v}; }
// Stays set until a transition that tests it is taken or resetTrigger() is called.
void Animator::setTrigger(const std::string& n) { params_[n] = {ParamType::Trigger, 1}; }
void Animator::resetTrigger(const std::string& n) { params_[n] = {ParamType::Trigger, 0}; }
float Animator::param(const std::string& n) const {
    auto it = params_.find(n);
    return it == params_.end() ? 0.0f : it->second.value;
}
bool Animator::getBool(const std::string& n) const { return param(n) != 0; }
// Rounds to the nearest integer, so a float parameter of 2.6 reads as 3.
int Animator::getInteger(const std::string& n) const { return static_cast<int>(std::lround(param(n))); }
float Animator::getFloat(const std::string& n) const { return param(n); }

// All conditions must hold, and an empty list holds. A parameter that was never set counts as 0,
// so "is": false or "less": 1 is met from the start.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    using M = AnimatorCondition::Mode;
    for (auto& c : t.conditions) {
        float v = param(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case M::If:
            case M::Trigger:
                ok = v != 0;
                break;
            case M::IfNot:
                ok = v == 0;
                break;
            case M::Greater:
                ok = v > c.threshold;
                break;
            case M::Less:
                ok = v < c.threshold;
                break;
            case M::Equals:
                // An exact comparison, suited to integers; a computed float may miss its threshold
                // by a rounding step.
                ok = v == c.threshold;
                break;
            case M::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    // advance() adds the frame's time after this test, so the check sees the time up to the
    // previous frame. An exitTime of 0.9 in a 2-second clip needs 1.8 seconds.
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    return true;
}

void Animator::onEnable() {
    if (auto* sys = world().system<AnimationSystem>()) sys->addAnimator(this);
    player_.holdAtEnd = true;
    sync();
    // An empty defaultState falls back to the first state. With no states at all, nothing is
    // entered.
    std::string first = !defaultState.empty() ? defaultState : (states.empty() ? "" : states.front().name);
    if (!first.empty() && current_.empty()) enter(first, 0);
}

void Animator::onDisable() {
    if (auto* sys = world().system<AnimationSystem>()) sys->removeAnimator(this);
    // Re-activation starts again from the default state; parameters are kept.
    player_.stopAll();
    // onEnable() enters a first state only when this is empty. A trigger still set survives and
    // can fire after the next activation.
    current_.clear();
}

// The scene list gives the priority: the first transition that applies wins, and the break keeps a
// second one from following in the same frame.
void Animator::advance(float dt) {
    sync();
    if (current_.empty()) return;
    for (auto& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        // Without this, a transition from any state would restart its own target in each frame its
        // conditions hold.
        if (t.to == current_) continue;
        if (!conditionsHold(t)) continue;
        // Uses up only the triggers of the transition taken; others stay set for later frames.
        for (auto& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) resetTrigger(c.parameter);
        enter(t.to, t.duration);
        break;
    }
    float scaled = dt * speed;
    // Looked up after the transitions, so a state just entered gets this frame's whole step. The
    // absolute value lets a state played backwards still count up to its exit time: dt 0.1, speed
    // 2 and state speed -0.5 add 0.1. The player receives the step without the state's speed.
    if (const AnimationState* s = player_.find(current_))
        stateTime_ += static_cast<double>(scaled) * std::fabs(s->speed);
    player_.advance(*this, scaled);
}

// Parameters, the current state and its time are not registered here; they exist only at run time.
void Animator::describe(ClassInfo<Animator>& c) {
    FIELD(c, states);
    FIELD(c, defaultState);
    FIELD(c, transitions);
    FIELD(c, speed);
    METHOD(c, play);
    METHOD(c, setTrigger);
}

}  // namespace engine
