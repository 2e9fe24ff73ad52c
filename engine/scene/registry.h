#pragma once
// The class registry: every component class declares its scene fields and its callable methods
// once. The scene loader sets fields through it, animation events, UI handlers, messages and
// delayed calls call methods through it, the template copier copies fields through it, the trace
// reads fields through it, and the wiring check asks it what each field refers to.
//
// A class describes itself in one static function, one line per field:
//
//     void Footsteps::describe(engine::ClassInfo<Footsteps>& c) {
//         FIELD(c, walkSpeed);
//         FIELD(c, player).optional();     // a reference the class can do without
//         FIELD(c, headBob).plays({"HeadBobAnimation", "playerHurt"});  // clips played by name there
//         c.sceneKey("number");            // a key scenes give that no behaviour reads
//         METHOD(c, walk);
//     }
//
// and its subsystem registers it once, under its C++ name: `r.add<Footsteps>()`; a class that
// stands in for a behaviour not built yet says what it waits for there:
// `r.add<HideButton>("bedButton").standIn("the hiding places")`.
//
// A field costs a name, a pointer to the descriptor of its value type (one per type, shared by
// every field of that type) and the member pointer, and the clips it declares; no std::function.
// The JSON codecs of the value types live in the engine's sources, so this header needs only the
// JSON declarations.

#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/scene/field_type.h"

namespace engine {

class Registry;

// ---- a registered field and method
class FieldInfo {
public:
    std::string name;
    const FieldType* type = nullptr;
    // Marked by the class as a reference it can do without (an empty one is no wiring fault).
    bool optional = false;
    // The range a scene may give each number of the value (`within(lo, hi)`); a value outside it
    // is refused by the loader, as one of the wrong type is.
    bool bounded = false;
    float lo = 0, hi = 0;
    // The clips the class plays by name on the object this reference names (on each entry's
    // object, for a list): `plays({...})`. The wiring check asks those objects for them.
    std::vector<std::string> clips;

    bool read(Component* c, const nlohmann::json& j, LoadContext& ctx) const;
    nlohmann::json write(const Component* c) const;
    void copy(Component* dst, const Component* src, const CopyContext& ctx) const;

    // ---- what the wiring check asks
    FieldKind kind() const { return type->kind; }
    // The kind of a list's entries (the field's own kind for anything else).
    FieldKind entryKind() const { return type->element ? type->element->kind : type->kind; }
    // For object and component references (and lists of them): the class referred to
    // (GameObject for objects) and its name; nullptr and "" for anything else.
    const std::type_info* referenceClass() const { return entryType().target; }
    std::string_view referenceClassName() const { return entryType().targetName; }
    // For assets (and lists of them): the asset kind ("sound", "clip", "texture"...).
    const char* assetKind() const { return entryType().assetKind; }
    // True when a reference, asset or handler on `c` holds nothing (also when its target is
    // gone), or a list has no entries. Always false for plain values.
    bool isEmpty(const Component* c) const;
    // The entries of a list on `c` that hold nothing (0 for a field that is not a list).
    size_t emptyEntries(const Component* c) const;
    // The asset name an asset field on `c` was given ("" when none); for a list, its entries'.
    std::vector<std::string> assetNames(const Component* c) const;
    // The objects an object or component reference (or each entry of a list of them) on `c`
    // names; empty entries are left out.
    std::vector<GameObject*> referredObjects(const Component* c) const;

private:
    template <class>
    friend class ClassInfo;
    const FieldType& entryType() const { return type->element ? *type->element : *type; }
    // A member field: its address in a component. A property (read and written through
    // accessors) has none and goes through `property_`.
    void* (*address_)(const FieldInfo&, Component*) = nullptr;
    struct PropertyOps {
        bool (*read)(const FieldInfo&, Component*, const nlohmann::json&, LoadContext&);
        void (*write)(const FieldInfo&, const Component*, nlohmann::json&);
        void (*copy)(const FieldInfo&, Component*, const Component*, const CopyContext&);
    };
    const PropertyOps* property_ = nullptr;
    // The member pointer, or the getter and setter pair.
    alignas(void*) unsigned char access_[4 * sizeof(void*)] = {};

    template <class P>
    void store(const P& p) {
        static_assert(sizeof(P) <= sizeof(access_) && std::is_trivially_copyable_v<P>);
        std::memcpy(access_, &p, sizeof(P));
    }
    template <class P>
    P load() const {
        P p;
        std::memcpy(&p, access_, sizeof(P));
        return p;
    }
};

// A registered class with its scene fields.
class ClassInfoBase : public ComponentClass {
public:
    const FieldInfo* field(std::string_view n) const override;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    void copyFields(Component* dst, const Component* src, const CopyContext& c) const override;

    // Keys a scene may give the class that no behaviour reads: the loader accepts them (with any
    // value) and keeps nothing, so the template copier, the trace and the check never see them.
    const std::vector<std::string>& sceneKeys() const { return sceneKeys_; }
    bool isSceneKey(std::string_view key) const;
    // A stand-in: a class registered so that scenes can hold it, whose behaviour is not built yet.
    // `waitsFor()` is the word of what it waits for ("" for a class with its behaviour).
    bool isStandIn() const { return !waitsFor_.empty(); }
    const std::string& waitsFor() const { return waitsFor_; }

protected:
    ClassInfoBase(std::string name, std::type_index t, Registry* r)
        : ComponentClass(std::move(name), t), registry_(r) {}
    void addField(FieldInfo f);
    void addMethod(MethodInfo m);
    void markLastOptional();
    void markLastBounded(float lo, float hi);
    void markLastPlays(std::initializer_list<std::string_view> clips);
    void addSceneKey(std::string key);
    void markStandIn(std::string waitsFor);
    void addConfiguration(ClassInfoBase& configuration);
    void addImplemented(std::type_index interface);
    Registry* registry_;
    std::vector<FieldInfo> fields_;
    std::vector<std::string> sceneKeys_;
    std::string waitsFor_;
    int lastField_ = -1;                       // the field optional(), within() and plays() mark
    std::vector<std::string> configurations_;  // a family's class names
    int order_ = 0;                            // registration order
    friend class Registry;
};

template <class T>
class ClassInfo : public ClassInfoBase {
public:
    using Class = T;
    ClassInfo(std::string name, Registry* r) : ClassInfoBase(std::move(name), typeid(T), r) {
        factory_ = [] { return std::make_unique<T>(); };
        phases_ = phasesOf<T>();
        events_ = eventsOf<T>();
    }

    // A field stored in a member (of the class or of a base class).
    template <class F, class B>
    ClassInfo& field(std::string name, F B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = &fieldType<F>();
        f.store(static_cast<F T::*>(member));
        f.address_ = [](const FieldInfo& self, Component* c) -> void* {
            return &(static_cast<T*>(c)->*self.load<F T::*>());
        };
        addField(std::move(f));
        return *this;
    }

    // Marks the field just registered as a reference (or asset, or handler) the class can do
    // without: `FIELD(c, hexla).optional();`. Every other reference is required.
    ClassInfo& optional() {
        markLastOptional();
        return *this;
    }

    // Bounds the numbers a scene may give the field just registered (each of a vector's, each of
    // a list's): `FIELD(c, height).within(0, 10000);`. For values the simulation cannot take
    // beyond a range.
    ClassInfo& within(float low, float high) {
        markLastBounded(low, high);
        return *this;
    }

    // Declares the clips the class plays by name on the object the reference just registered
    // names (each entry's object, for a list): `FIELD(c, animationHolder).plays({"Walk", "idle"})`.
    // The wiring check names every one that object lacks.
    ClassInfo& plays(std::initializer_list<std::string_view> clips) {
        markLastPlays(clips);
        return *this;
    }

    // Declares a key that scenes give the class but no behaviour reads: `c.sceneKey("number")`.
    // The loader accepts it and keeps nothing; an undeclared unknown key is still refused.
    ClassInfo& sceneKey(std::string key) {
        addSceneKey(std::move(key));
        return *this;
    }

    // Marks the class as a stand-in for a behaviour not built yet, with a word of what it waits
    // for: `r.add<HideButton>("bedButton").standIn("the hiding places")`. On a family it marks
    // every configuration that has no mark of its own. `fivedays check --stand-ins` lists them.
    ClassInfo& standIn(std::string waitsFor) {
        markStandIn(std::move(waitsFor));
        return *this;
    }

    // Declares that the class implements the interface I, a component class that no scene names
    // but that references are typed by: `r.add<EnemyAIHexla>().implements<ChaseRecord>()`. A
    // look-up of I's type (the wiring check naming an empty reference) finds this class.
    template <class I>
    ClassInfo& implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>);
        addImplemented(typeid(I));
        return *this;
    }

    // A field read and written through accessors (for engine components whose setters act).
    template <class F, class G, class S>
    ClassInfo& property(std::string name, G getter, S setter) {
        struct Accessors {
            G get;
            S set;
        };
        FieldInfo f;
        f.name = std::move(name);
        f.type = &fieldType<F>();
        f.store(Accessors{getter, setter});
        static const FieldInfo::PropertyOps ops{
            [](const FieldInfo& self, Component* c, const nlohmann::json& j, LoadContext& ctx) {
                auto a = self.load<Accessors>();
                F v = (static_cast<T*>(c)->*a.get)();
                if (!self.type->read(*self.type, j, &v, ctx)) return false;
                (static_cast<T*>(c)->*a.set)(v);
                return true;
            },
            [](const FieldInfo& self, const Component* c, nlohmann::json& out) {
                F v = (static_cast<const T*>(c)->*self.load<Accessors>().get)();
                self.type->write(*self.type, &v, out);
            },
            [](const FieldInfo& self, Component* d, const Component* s, const CopyContext& cc) {
                auto a = self.load<Accessors>();
                F v = (static_cast<const T*>(s)->*a.get)();
                F out = v;
                self.type->copy(*self.type, &out, &v, cc);
                (static_cast<T*>(d)->*a.set)(out);
            }};
        f.property_ = &ops;
        addField(std::move(f));
        return *this;
    }

    // A method callable by name, with no argument or one bool, int, float or string. A method
    // that returns a Routine is started on the component when called.
    template <class R, class B>
    ClassInfo& method(std::string name, R (B::*fn)()) {
        static_assert(std::is_base_of_v<B, T>);
        using Fn = R (T::*)();
        MethodInfo::Thunk thunk = [](const MethodInfo& self, Component* c, const MethodArg&) {
            Fn f = self.member<Fn>();
            return invokeOn<R>(c, [&] { return (static_cast<T*>(c)->*f)(); });
        };
        addMethod(MethodInfo(std::move(name), thunk, static_cast<Fn>(fn)));
        return *this;
    }
    template <class R, class B, class A>
    ClassInfo& method(std::string name, R (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, T>);
        using Fn = R (T::*)(A);
        using Arg = std::remove_cvref_t<A>;
        MethodInfo::Thunk thunk = [](const MethodInfo& self, Component* c, const MethodArg& a) {
            Arg v{};
            if (!convertArg(a, v)) return false;
            Fn f = self.member<Fn>();
            return invokeOn<R>(c, [&] { return (static_cast<T*>(c)->*f)(v); });
        };
        addMethod(MethodInfo(std::move(name), thunk, static_cast<Fn>(fn)));
        return *this;
    }

    // Sets up each new component (for a class name that is a configuration of a class).
    ClassInfo& configure(std::function<void(T&)> fn) {
        factory_ = [fn] {
            auto t = std::make_unique<T>();
            fn(*t);
            return t;
        };
        return *this;
    }

    // Registers `name` as a configuration of this class: one implementation for a family of
    // near-identical classes, each class name with its own set-up and its own fields. A class
    // that describes configurations is registered under those names only.
    ClassInfo& configuration(std::string name, std::function<void(T&)> setup);

private:
    template <class R, class Fn>
    static bool invokeOn(Component* c, Fn&& fn) {
        if constexpr (std::is_same_v<R, Routine>) {
            c->startRoutine(fn());
        } else {
            fn();
        }
        return true;
    }
    template <class V>
    static bool convertArg(const MethodArg& a, V& out) {
        if constexpr (std::is_same_v<V, bool>) {
            if (auto* b = std::get_if<bool>(&a.value)) return out = *b, true;
            if (auto* i = std::get_if<int>(&a.value)) return out = *i != 0, true;
            if (std::holds_alternative<std::monostate>(a.value)) return out = false, true;
        } else if constexpr (std::is_integral_v<V>) {
            if (auto* i = std::get_if<int>(&a.value)) return out = static_cast<V>(*i), true;
            if (auto* f = std::get_if<float>(&a.value)) return out = static_cast<V>(*f), true;
            if (std::holds_alternative<std::monostate>(a.value)) return out = 0, true;
        } else if constexpr (std::is_floating_point_v<V>) {
            if (auto* f = std::get_if<float>(&a.value)) return out = *f, true;
            if (auto* i = std::get_if<int>(&a.value)) return out = static_cast<V>(*i), true;
            if (std::holds_alternative<std::monostate>(a.value)) return out = 0, true;
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (auto* s = std::get_if<std::string>(&a.value)) return out = *s, true;
            if (std::holds_alternative<std::monostate>(a.value)) return out.clear(), true;
        }
        return false;
    }
};

class Registry : public ClassCatalog {
public:
    // Registers class T under its C++ name (without namespaces), lets it describe its fields and
    // methods (`static void describe(ClassInfo<T>&)`) and returns the description.
    template <class T>
    ClassInfo<T>& add() {
        return add<T>(std::string(detail::className<T>()));
    }
    // The same under another name (an engine class whose scene name differs, a test's class).
    template <class T>
    ClassInfo<T>& add(std::string name) {
        ClassInfo<T>& c = emplace<T>(std::move(name));
        if constexpr (requires { T::describe(c); })
            T::describe(c);
        else
            static_assert(
                !requires { &T::describe; }, "describe must take the ClassInfo of its own class");
        if (!c.configurations_.empty()) retire(c);
        return c;
    }
    const ClassInfoBase* find(std::string_view name) const override;
    // The first class registered for a C++ type (or declared to implement it).
    const ClassInfoBase* find(std::type_index t) const override;
    template <class T>
    ClassInfo<T>* get(std::string_view name) {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : dynamic_cast<ClassInfo<T>*>(it->second.get());
    }
    std::vector<std::string> names() const;
    // Every class a scene can name, in name order.
    std::vector<const ClassInfoBase*> classes() const;

private:
    template <class>
    friend class ClassInfo;
    friend class ClassInfoBase;
    template <class T>
    ClassInfo<T>& emplace(std::string name) {
        auto info = std::make_unique<ClassInfo<T>>(name, this);
        auto* raw = info.get();
        raw->order_ = nextOrder_++;
        if (!byType_.count(typeid(T))) byType_[typeid(T)] = raw;
        byName_[name] = std::move(info);
        return *raw;
    }
    // Takes a family's own name off the list once it has registered its configurations.
    void retire(ClassInfoBase& family);
    std::map<std::string, std::unique_ptr<ClassInfoBase>, std::less<>> byName_;
    std::unordered_map<std::type_index, ClassInfoBase*> byType_;
    std::vector<std::unique_ptr<ClassInfoBase>> families_;
    int nextOrder_ = 0;
};

// Registers the core's classes ("Transform").
void registerCoreClasses(Registry& r);

template <class T>
ClassInfo<T>& ClassInfo<T>::configuration(std::string name, std::function<void(T&)> setup) {
    ClassInfo<T>& c = registry_->emplace<T>(std::move(name));
    addConfiguration(c);
    return c.configure(std::move(setup));
}

}  // namespace engine

// One line per field or method: the member's name is its name in scene files and in calls by
// name. `c` is the describe function's ClassInfo. A field of another name, or a method with an
// overload, uses c.field("name", &Class::member) and c.method("name", &Class::member).
#define FIELD(c, member) (c).field(#member, &std::remove_reference_t<decltype(c)>::Class::member)
#define METHOD(c, member) (c).method(#member, &std::remove_reference_t<decltype(c)>::Class::member)
