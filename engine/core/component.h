#pragma once
// The base of every behaviour attached to an object.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class ComponentClass;
class Collider;
struct Collision;
struct ControllerHit;
struct MethodArg;

// The per-frame calls a component takes part in: only those its class overrides, found once
// from the class, so that a frame calls nothing on the components that did not ask.
enum Phase : uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kGuiPhase = 8,
    kPausePhase = 16,
    kAllPhases = 31,
};

// The physics events a component's class handles, found once from the class like its phases, so
// that an event every step (a resting contact, an overlap that lasts) calls nothing on the
// components that do not listen.
enum EventKind : uint8_t {
    kTriggerEnterEvent = 1,
    kTriggerStayEvent = 2,
    kTriggerExitEvent = 4,
    kCollisionEnterEvent = 8,
    kCollisionStayEvent = 16,
    kCollisionExitEvent = 32,
    kControllerHitEvent = 64,
    kAllEvents = 127,
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    Handle handle() const { return handle_; }
    // True once destroyed (its memory goes at the end of the frame).
    bool destroyed() const { return destroyed_; }

    // The registered class, or nullptr for a component class that was never registered.
    const ComponentClass* classInfo() const { return info_; }
    // The registered class name ("" for an unregistered class).
    const std::string& className() const;
    // The phases its class overrides (see phasesOf).
    uint8_t phases() const { return phases_; }
    // The physics events its class handles (see eventsOf).
    uint8_t events() const { return events_; }

    // Lifecycle and per-frame calls; see docs/engine.md for when each runs.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate(float /*dt*/) {}
    virtual void update(float /*dt*/) {}
    virtual void lateUpdate(float /*dt*/) {}
    virtual void onGUI() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Physics events, delivered to every component of the object, enabled or not.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionStay(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}
    virtual void onControllerColliderHit(const ControllerHit& /*hit*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}

    // Timed routines hosted on this component.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed and repeated calls of a registered method by name, in scaled time.
    void invoke(const std::string& method, float delay);
    void invokeRepeating(const std::string& method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(const std::string& method);
    bool isInvoking(const std::string& method) const;

    // Calls a registered method of this component by name; false when it has none.
    bool call(std::string_view method);
    bool call(std::string_view method, const MethodArg& arg);

    void log(std::string_view text) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    const ComponentClass* info_ = nullptr;
    Handle handle_{};
    uint8_t phases_ = kAllPhases;
    uint8_t events_ = kAllEvents;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
};

// The phases class T overrides: an override has T's (or an intermediate base's) member type,
// an inherited no-op has Component's.
template <class T>
constexpr uint8_t phasesOf() {
    static_assert(std::is_base_of_v<Component, T>);
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>) m |= kFixedUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Component::update)>) m |= kUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>) m |= kLateUpdatePhase;
    if constexpr (!std::is_same_v<decltype(&T::onGUI), decltype(&Component::onGUI)>) m |= kGuiPhase;
    if constexpr (!std::is_same_v<decltype(&T::onApplicationPause), decltype(&Component::onApplicationPause)>)
        m |= kPausePhase;
    return m;
}

// The physics events class T handles, found the same way.
template <class T>
constexpr uint8_t eventsOf() {
    static_assert(std::is_base_of_v<Component, T>);
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), decltype(&Component::onTriggerEnter)>)
        m |= kTriggerEnterEvent;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), decltype(&Component::onTriggerStay)>)
        m |= kTriggerStayEvent;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), decltype(&Component::onTriggerExit)>)
        m |= kTriggerExitEvent;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), decltype(&Component::onCollisionEnter)>)
        m |= kCollisionEnterEvent;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), decltype(&Component::onCollisionStay)>)
        m |= kCollisionStayEvent;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionExit), decltype(&Component::onCollisionExit)>)
        m |= kCollisionExitEvent;
    if constexpr (!std::is_same_v<decltype(&T::onControllerColliderHit), decltype(&Component::onControllerColliderHit)>)
        m |= kControllerHitEvent;
    return m;
}

}  // namespace engine
