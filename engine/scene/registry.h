#pragma once
// The class registry: every component class declares its scene fields and its callable methods
// once. The scene loader sets fields through it, animation events, UI handlers, messages and
// delayed calls call methods through it, the template copier copies fields through it, and the
// trace reads fields through it.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class World;

// The argument of a method called by name: none, or one bool, int, float or string.
struct MethodArg {
    std::variant<std::monostate, bool, int, float, std::string> value;
    MethodArg() = default;
    MethodArg(bool b) : value(b) {}
    MethodArg(int i) : value(i) {}
    MethodArg(float f) : value(f) {}
    MethodArg(std::string s) : value(std::move(s)) {}
    MethodArg(const char* s) : value(std::string(s)) {}
    static MethodArg fromJson(const nlohmann::json& j);
};

// ---- what the loader and the copier need while they work
struct LoadContext {
    World* world = nullptr;
    // Resolves an object path ("Root/Child" from a scene root; inside a template, relative to the
    // template root, "." being the root itself, and "/Root/Child" from a scene root; "@Name" names
    // a template). `scope` is the template root of the referring object, or nullptr in a scene.
    std::function<GameObject*(GameObject* scope, std::string_view)> findObject;
    GameObject* scope = nullptr;
    // Looks an asset up by kind and name; nullptr when absent, with the reason in `why` when the
    // asset exists but could not be read.
    std::function<std::shared_ptr<const void>(std::type_index, std::string_view, std::string* why)> findAsset;
    // Deferred work: references are resolved once every object of the file exists.
    std::vector<std::function<void()>> late;
    std::vector<std::string> errors;  // each already names the field
    std::string where;                // "file: object path: Class.field"
    void error(const std::string& what) { errors.push_back(where + ": " + what); }
};

struct CopyContext {
    // Maps objects and components of the source subtree to their copies.
    const std::unordered_map<const void*, void*>* map = nullptr;
    World* world = nullptr;
};

// A reference to a shared asset (a clip, a sound, a texture, a material, a shader) by name.
// The asset type T is registered with the asset store of whoever loads the project.
template <class T>
struct AssetRef {
    std::string name;
    std::shared_ptr<const T> asset;
    const T* get() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const AssetRef& o) const { return asset == o.asset && name == o.name; }
};

// ---- field codecs: how one field type reads from JSON, copies and shows
template <class T, class = void>
struct FieldCodec;

// True when a JSON number can be held by T without overflow.
template <class T>
bool numberFits(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if constexpr (std::is_floating_point_v<T>) return true;
        return v >= static_cast<int64_t>(std::numeric_limits<T>::lowest()) &&
               v <= static_cast<int64_t>(std::numeric_limits<T>::max());
    }
    double d = j.get<double>();
    return std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           d <= static_cast<double>(std::numeric_limits<T>::max());
}

template <class T>
struct NumberCodec {
    static bool read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return ctx.error("expected true or false"), false;
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer() || !numberFits<T>(j)) return ctx.error("expected an integer"), false;
            out = j.get<T>();
        } else {
            if (!j.is_number() || !numberFits<T>(j)) return ctx.error("expected a number"), false;
            out = j.get<T>();
        }
        return true;
    }
    static nlohmann::json write(const T& v) { return v; }
    static void copy(T& dst, const T& src, const CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<bool> : NumberCodec<bool> {};
template <>
struct FieldCodec<int> : NumberCodec<int> {};
template <>
struct FieldCodec<float> : NumberCodec<float> {};
template <>
struct FieldCodec<double> : NumberCodec<double> {};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return ctx.error("expected a string"), false;
        out = j.get<std::string>();
        return true;
    }
    static nlohmann::json write(const std::string& v) { return v; }
    static void copy(std::string& d, const std::string& s, const CopyContext&) { d = s; }
};

bool readFloats(const nlohmann::json& j, float* out, int n, LoadContext& ctx, const char* what);

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& v, LoadContext& c) { return readFloats(j, &v.x, 2, c, "[x, y]"); }
    static nlohmann::json write(const Vec2& v) { return {v.x, v.y}; }
    static void copy(Vec2& d, const Vec2& s, const CopyContext&) { d = s; }
};
template <>
struct FieldCodec<Vec3> {
    static bool read(const nlohmann::json& j, Vec3& v, LoadContext& c) {
        return readFloats(j, &v.x, 3, c, "[x, y, z]");
    }
    static nlohmann::json write(const Vec3& v) { return {v.x, v.y, v.z}; }
    static void copy(Vec3& d, const Vec3& s, const CopyContext&) { d = s; }
};
template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& v, LoadContext& c);
    static nlohmann::json write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
    static void copy(Color& d, const Color& s, const CopyContext&) { d = s; }
};
template <>
struct FieldCodec<Rect> {
    static bool read(const nlohmann::json& j, Rect& v, LoadContext& c) {
        return readFloats(j, &v.x, 4, c, "[x, y, width, height]");
    }
    static nlohmann::json write(const Rect& v) { return {v.x, v.y, v.width, v.height}; }
    static void copy(Rect& d, const Rect& s, const CopyContext&) { d = s; }
};
// A rotation is written as Euler degrees.
template <>
struct FieldCodec<Quat> {
    static bool read(const nlohmann::json& j, Quat& v, LoadContext& c) {
        Vec3 e;
        if (!readFloats(j, &e.x, 3, c, "Euler degrees [x, y, z]")) return false;
        v = quatFromEuler(e);
        return true;
    }
    static nlohmann::json write(const Quat& v) {
        Vec3 e = eulerFromQuat(v);
        return {e.x, e.y, e.z};
    }
    static void copy(Quat& d, const Quat& s, const CopyContext&) { d = s; }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& v, LoadContext& c) {
        if (!j.is_number_integer() || !numberFits<int>(j)) return c.error("expected an integer"), false;
        v = static_cast<E>(j.get<int>());
        return true;
    }
    static nlohmann::json write(const E& v) { return static_cast<int>(v); }
    static void copy(E& d, const E& s, const CopyContext&) { d = s; }
};

namespace detail {
Component* componentOfClass(GameObject* o, std::type_index t, bool (*isA)(Component*));
std::string describeRef(World* w, Handle h);
}  // namespace detail

// A reference field holds an object path; a component reference names the object that holds
// the component (its first component of that class).
template <class T>
struct FieldCodec<Ref<T>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return ctx.error("expected an object path or null"), false;
        std::string path = j.get<std::string>();
        Ref<T>* target = &out;
        std::string where = ctx.where;
        GameObject* scope = ctx.scope;
        ctx.late.push_back([target, path, where, scope, &ctx] {
            GameObject* o = ctx.findObject ? ctx.findObject(scope, path) : nullptr;
            if (!o) {
                ctx.errors.push_back(where + ": no object \"" + path + "\"");
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                target->reset(o);
            } else {
                T* c = o->getComponent<T>();
                if (!c) {
                    ctx.errors.push_back(where + ": object \"" + path + "\" has no component of the needed class");
                    return;
                }
                target->reset(c);
            }
        });
        return true;
    }
    static nlohmann::json write(const Ref<T>& v) {
        if (T* t = v.get()) {
            if constexpr (std::is_same_v<T, GameObject>)
                return t->path();
            else
                return t->gameObject().path();
        }
        return nullptr;
    }
    static void copy(Ref<T>& d, const Ref<T>& s, const CopyContext& c) {
        T* t = s.get();
        if (t && c.map) {
            auto it = c.map->find(static_cast<const void*>(t));
            if (it != c.map->end()) {
                d.reset(static_cast<T*>(it->second));
                return;
            }
        }
        d = s;
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static bool read(const nlohmann::json& j, AssetRef<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) return ctx.error("expected an asset name or null"), false;
        out.name = j.get<std::string>();
        std::string why;
        auto p = ctx.findAsset ? ctx.findAsset(typeid(T), out.name, &why) : nullptr;
        if (!p)
            return ctx.error("no " + std::string(T::kAssetKind) + " \"" + out.name + "\"" + (why.empty() ? "" : ": " + why)),
                   false;
        out.asset = std::static_pointer_cast<const T>(p);
        return true;
    }
    static nlohmann::json write(const AssetRef<T>& v) {
        if (!v.asset) return nullptr;
        return v.name;
    }
    static void copy(AssetRef<T>& d, const AssetRef<T>& s, const CopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list"), false;
        out.clear();
        out.resize(j.size());
        std::string where = ctx.where;
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            ok = FieldCodec<T>::read(j[i], out[i], ctx) && ok;
        }
        ctx.where = where;
        return ok;
    }
    static nlohmann::json write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
    static void copy(std::vector<T>& d, const std::vector<T>& s, const CopyContext& c) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(d[i], s[i], c);
    }
};

// A handler bound in a scene: a method by name on an object's components, with an optional
// argument: {"object": "HUD/Button", "component": "Class" (optional), "method": "Name", "arg": 1}.
struct MethodRef {
    Ref<GameObject> object;
    std::string component;  // "" calls the first component that has the method
    std::string method;
    MethodArg arg;
    // Calls it; false when the object is gone or has no such method.
    bool invoke() const;
};

template <>
struct FieldCodec<MethodRef> {
    static bool read(const nlohmann::json& j, MethodRef& out, LoadContext& ctx);
    static nlohmann::json write(const MethodRef& v);
    static void copy(MethodRef& d, const MethodRef& s, const CopyContext& c) {
        FieldCodec<Ref<GameObject>>::copy(d.object, s.object, c);
        d.component = s.component;
        d.method = s.method;
        d.arg = s.arg;
    }
};

// ---- a registered field and method
struct FieldInfo {
    std::string name;
    std::function<bool(Component*, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component*)> write;
    std::function<void(Component*, const Component*, const CopyContext&)> copy;
};

struct MethodInfo {
    std::string name;
    // Calls it; false when the argument does not fit.
    std::function<bool(Component*, const MethodArg&)> call;
};

class ClassInfoBase {
public:
    virtual ~ClassInfoBase() = default;
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    std::unique_ptr<Component> create() const { return factory_(); }
    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    // Copies every registered field from src to dst (same class).
    void copyFields(Component* dst, const Component* src, const CopyContext& c) const;

protected:
    ClassInfoBase(std::string name, std::type_index t) : name_(std::move(name)), type_(t) {}
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<FieldInfo> fields_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
    friend class Registry;
};

template <class T>
class ClassInfo : public ClassInfoBase {
public:
    explicit ClassInfo(std::string name) : ClassInfoBase(std::move(name), typeid(T)) {
        factory_ = [] { return std::make_unique<T>(); };
    }

    template <class F>
    ClassInfo& field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component* c, const nlohmann::json& j, LoadContext& ctx) {
            return FieldCodec<F>::read(j, static_cast<T*>(c)->*member, ctx);
        };
        f.write = [member](const Component* c) { return FieldCodec<F>::write(static_cast<const T*>(c)->*member); };
        f.copy = [member](Component* d, const Component* s, const CopyContext& cc) {
            FieldCodec<F>::copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, cc);
        };
        replaceField(std::move(f));
        return *this;
    }

    // A field read and written through accessors (for engine components whose setters act).
    template <class F, class G, class S>
    ClassInfo& property(std::string name, G getter, S setter) {
        FieldInfo f;
        f.name = name;
        f.read = [getter, setter](Component* c, const nlohmann::json& j, LoadContext& ctx) {
            F v = (static_cast<T*>(c)->*getter)();
            if (!FieldCodec<F>::read(j, v, ctx)) return false;
            (static_cast<T*>(c)->*setter)(v);
            return true;
        };
        f.write = [getter](const Component* c) {
            return FieldCodec<F>::write((static_cast<const T*>(c)->*getter)());
        };
        f.copy = [getter, setter](Component* d, const Component* s, const CopyContext& cc) {
            F v = (static_cast<const T*>(s)->*getter)();
            F out = v;
            FieldCodec<F>::copy(out, v, cc);
            (static_cast<T*>(d)->*setter)(out);
        };
        replaceField(std::move(f));
        return *this;
    }

    // A method callable by name, with no argument or one bool, int, float or string. A method
    // that returns a Routine is started on the component when called.
    template <class R>
    ClassInfo& method(std::string name, R (T::*fn)()) {
        addMethod(name, [fn](Component* c, const MethodArg& a) {
            (void)a;
            return invokeOn<R>(c, [&] { return (static_cast<T*>(c)->*fn)(); });
        });
        return *this;
    }
    template <class R, class A>
    ClassInfo& method(std::string name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        addMethod(name, [fn](Component* c, const MethodArg& a) {
            Arg v{};
            if (!convertArg(a, v)) return false;
            return invokeOn<R>(c, [&] { return (static_cast<T*>(c)->*fn)(v); });
        });
        return *this;
    }

    // Inherits the fields and methods registered for a base class.
    template <class B>
    ClassInfo& inherits(const ClassInfo<B>& base) {
        static_assert(std::is_base_of_v<B, T>);
        for (auto& f : base.fields()) replaceField(f);
        for (auto& [n, m] : baseMethods(base)) methods_[n] = m;
        return *this;
    }

    // Sets up each new component (for class names that are configurations of one class).
    ClassInfo& configure(std::function<void(T&)> fn) {
        factory_ = [fn] {
            auto t = std::make_unique<T>();
            fn(*t);
            return t;
        };
        return *this;
    }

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
    template <class B>
    static const std::map<std::string, MethodInfo, std::less<>>& baseMethods(const ClassInfo<B>& b) {
        return b.methods_;
    }
    template <class>
    friend class ClassInfo;
    void replaceField(FieldInfo f) {
        for (auto& e : fields_)
            if (e.name == f.name) {
                e = std::move(f);
                return;
            }
        fields_.push_back(std::move(f));
    }
    void addMethod(const std::string& name, std::function<bool(Component*, const MethodArg&)> fn) {
        methods_[name] = MethodInfo{name, std::move(fn)};
    }
};

class Registry {
public:
    // Registers class T under `name` and returns its description to fill in. A second name for
    // the same C++ class is a configuration of it (see ClassInfo::configure).
    template <class T>
    ClassInfo<T>& add(std::string name) {
        auto info = std::make_unique<ClassInfo<T>>(name);
        auto* raw = info.get();
        if (!byType_.count(typeid(T))) byType_[typeid(T)] = raw;
        byName_[name] = std::move(info);
        return *raw;
    }
    const ClassInfoBase* find(std::string_view name) const;
    // The first class registered for a C++ type.
    const ClassInfoBase* find(std::type_index t) const;
    template <class T>
    ClassInfo<T>* get(std::string_view name) {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : dynamic_cast<ClassInfo<T>*>(it->second.get());
    }
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<ClassInfoBase>, std::less<>> byName_;
    std::unordered_map<std::type_index, ClassInfoBase*> byType_;
};




}  // namespace engine
