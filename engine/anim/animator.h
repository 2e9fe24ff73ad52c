#pragma once
// The state player: named states, each playing a clip, and parameters by name (bool, int, float,
// trigger) that optional transitions read.
//
// Scene fields:
//   "states": [{"name": "Walk", "clip": "SpiderWalk", "speed": 1}],
//   "defaultState": "idle"            (else the first state)
//   "transitions": [{"from": "idle" or "" (any state), "to": "down",
//                    "when": [{"parameter": "getdown", "is": true},
//                             {"parameter": "speed", "greater": 0.1},   ("less", "equals", "notEqual")
//                             {"trigger": "fire"}],
//                    "exitTime": 0.9 (normalised time the state must reach, optional),
//                    "duration": 0.25 (cross-fade seconds)}]

#include <map>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

struct AnimatorStateDef {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual, Trigger };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" = from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // below 0: none
    float duration = 0;
};

template <>
struct FieldTypeOf<AnimatorStateDef> {
    static const FieldType& get();
};
template <>
struct FieldTypeOf<AnimatorTransition> {
    static const FieldType& get();
};

class Animator : public Component {
public:
    std::vector<AnimatorStateDef> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
    float speed = 1;

    // Goes to the state at once. Playing the current state again does not restart it; an
    // unknown state, an inactive object or a disabled component change nothing.
    void play(const std::string& state);
    void crossFade(const std::string& state, float seconds);
    const std::string& currentState() const { return current_; }
    bool isInState(const std::string& state) const { return current_ == state; }
    // Time in the current state over its clip's length (past 1 once a once clip has ended).
    float normalizedTime() const;

    void setBool(const std::string& name, bool v);
    void setInteger(const std::string& name, int v);
    void setFloat(const std::string& name, float v);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    // Absent parameters read as false / 0.
    bool getBool(const std::string& name) const;
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    void onEnable() override;
    void onDisable() override;
    void advance(float dt);

    int activeSlot = -1;
    static void describe(ClassInfo<Animator>& c);

private:
    enum class ParamType { Bool, Int, Float, Trigger };
    struct Param {
        ParamType type;
        float value;
    };
    void sync();
    void enter(const std::string& state, float fade);
    bool conditionsHold(const AnimatorTransition& t) const;
    float param(const std::string& name) const;

    ClipPlayer player_;
    std::vector<std::pair<std::string, const AnimationClip*>> syncedFrom_;
    std::map<std::string, Param, std::less<>> params_;
    std::string current_;
    double stateTime_ = 0;  // seconds in the current state, scaled by the state's speed
    bool warnedUnknown_ = false;
};

}  // namespace engine
