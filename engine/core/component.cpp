/*
 * Passes a component's requests on to its object and that object's world, which handles
 * activation, routines and delayed calls. Calls by name go through the method table of the
 * registered class instead. The forwarding dereferences object_, which GameObject::attach sets, so
 * it cannot be used from a constructor.
 */
#include "engine/core/component.h"

#include "engine/core/component_class.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

const std::string& Component::className() const {
    static const std::string empty;
    return info_ ? info_->name() : empty;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Under an inactive object only the flag changes, and the world is not told.
    if (!object_->activeInHierarchy()) return;
    if (on)
        world().componentActivated(this);
    else
        world().componentDeactivated(this);
}

RoutineId Component::startRoutine(Routine r) { return world().startRoutine(*this, std::move(r)); }
void Component::stopRoutine(RoutineId id) { world().stopRoutine(id); }
void Component::stopAllRoutines() { world().stopRoutines(*this); }

void Component::invoke(const std::string& method, float delay) { world().invoke(*this, method, delay, 0, false); }
void Component::invokeRepeating(const std::string& method, float delay, float rate) {
    world().invoke(*this, method, delay, rate, true);
}
void Component::cancelInvoke() { world().cancelInvoke(*this, ""); }
void Component::cancelInvoke(const std::string& method) {
    // An empty name is dropped here, since "" is what the overload without a name sends to the
    // world.
    if (!method.empty()) world().cancelInvoke(*this, method);
}
bool Component::isInvoking(const std::string& method) const { return world().isInvoking(*this, method); }

bool Component::call(std::string_view method) { return call(method, MethodArg{}); }

bool Component::call(std::string_view method, const MethodArg& arg) {
    if (!info_) return false;
    const MethodInfo* m = info_->method(method);
    if (!m) return false;
    // The thunk also returns false when the argument does not fit, so false does not prove the
    // method is missing.
    return m->call(this, arg);
}

void Component::log(std::string_view text) const { world().log().write(text); }

const MethodInfo* ComponentClass::method(std::string_view n) const {
    auto it = methods_.find(n);
    return it == methods_.end() ? nullptr : &it->second;
}

void ComponentClass::addMethod(MethodInfo m) {
    std::string n = m.name;
    // A second method of the same name replaces the first.
    methods_[n] = std::move(m);
}

}  // namespace engine
