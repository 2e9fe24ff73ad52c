#pragma once
// What the core needs of a registered component class: its name, how to make one, the phases
// it takes part in, its methods by name (calls by name, messages, delayed calls) and the copying
// of its fields (templates). The scene registry (engine/scene/registry.h) describes the classes
// and adds their scene fields.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>

#include "engine/core/component.h"

namespace engine {

class World;
class FieldInfo;

// The argument of a method called by name: none, or one bool, int, float or string.
struct MethodArg {
    std::variant<std::monostate, bool, int, float, std::string> value;
    MethodArg() = default;
    MethodArg(bool b) : value(b) {}
    MethodArg(int i) : value(i) {}
    MethodArg(float f) : value(f) {}
    MethodArg(std::string s) : value(std::move(s)) {}
    MethodArg(const char* s) : value(std::string(s)) {}
};

// A method callable by name: a plain function that calls the member it keeps.
class MethodInfo {
public:
    using Thunk = bool (*)(const MethodInfo&, Component*, const MethodArg&);
    MethodInfo() = default;
    template <class Fn>
    MethodInfo(std::string methodName, Thunk thunk, Fn member) : name(std::move(methodName)), thunk_(thunk) {
        static_assert(sizeof(Fn) <= sizeof(member_) && std::is_trivially_copyable_v<Fn>);
        std::memcpy(member_, &member, sizeof(Fn));
    }
    // The member the thunk calls.
    template <class Fn>
    Fn member() const {
        Fn f;
        std::memcpy(&f, member_, sizeof(Fn));
        return f;
    }

    std::string name;
    // Calls it; false when the argument does not fit.
    bool call(Component* c, const MethodArg& a) const { return thunk_(*this, c, a); }

private:
    Thunk thunk_ = nullptr;
    alignas(void*) unsigned char member_[2 * sizeof(void*)] = {};
};

// What the template copier passes on while it copies fields.
struct CopyContext {
    // Maps objects and components of the source subtree to their copies.
    const std::unordered_map<const void*, void*>* map = nullptr;
    World* world = nullptr;
};

class ComponentClass {
public:
    virtual ~ComponentClass() = default;
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    std::unique_ptr<Component> create() const { return factory_(); }
    // The per-frame phases the class overrides.
    uint8_t phases() const { return phases_; }
    // The physics events the class handles.
    uint8_t events() const { return events_; }
    const MethodInfo* method(std::string_view n) const;
    // Scene fields, which the scene registry adds.
    virtual const FieldInfo* field(std::string_view) const { return nullptr; }
    // Copies every field from src to dst (same class).
    virtual void copyFields(Component* /*dst*/, const Component* /*src*/, const CopyContext&) const {}

protected:
    ComponentClass(std::string name, std::type_index t) : name_(std::move(name)), type_(t) {}
    void addMethod(MethodInfo m);
    std::string name_;
    std::type_index type_;
    uint8_t phases_ = kAllPhases;
    uint8_t events_ = kAllEvents;
    std::function<std::unique_ptr<Component>()> factory_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
};

// Where the world finds classes by name (GameObject::addComponent) and by C++ type.
class ClassCatalog {
public:
    virtual ~ClassCatalog() = default;
    virtual const ComponentClass* find(std::string_view name) const = 0;
    // The first class registered for a C++ type.
    virtual const ComponentClass* find(std::type_index t) const = 0;
};

}  // namespace engine
