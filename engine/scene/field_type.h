#pragma once
// Scene field values: what the loader reads, the copier copies and the wiring check inspects.
// Each value type has one descriptor (FieldType), shared by every field of that type; its JSON
// codec is defined in the engine's sources, so this header needs only the JSON declarations.
// A module declares its own value types beside them: an enum with EnumNames, a struct with
// FieldTypeOf<T>::get() returning valueType<T, read, write>().

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component_class.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class World;
class Registry;

// Reads a method argument written in a scene or clip file (none for anything else).
MethodArg methodArgFromJson(const nlohmann::json& j);

// ---- what the loader needs while it works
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

// A handler bound in a scene: a method by name on an object's components, with an optional
// argument: {"object": "HUD/Button", "component": "Class" (optional), "method": "Name", "arg": 1}.
// The component "GameObject" names the object itself, whose one method is "SetActive" (a bool):
// {"object": "Menu/HelpPanel", "component": "GameObject", "method": "SetActive", "arg": true}.
struct MethodRef {
    Ref<GameObject> object;
    std::string component;  // "" calls the first component that has the method
    std::string method;
    MethodArg arg;
    // Calls it; false when the object is gone or has no such method.
    bool invoke() const;
};

namespace detail {
template <class T>
constexpr std::string_view prettyName() {
    return __PRETTY_FUNCTION__;
}
// The unqualified name of a class, from the compiler's own spelling of the type:
// game::FirstPersonController gives "FirstPersonController".
template <class T>
constexpr std::string_view className() {
    // "... prettyName() [with T = game::Joystick; ...]" (GCC) or "[T = game::Joystick]" (Clang)
    std::string_view p = prettyName<T>();
    size_t begin = p.find("T = ") + 4;
    std::string_view full = p.substr(begin, p.find_first_of(";]", begin) - begin);
    size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

// ---- field value types
// What a field holds, as the wiring check sees it.
enum class FieldKind : uint8_t {
    Value,      // a number, flag, text, vector, colour, enum or a struct read as a whole
    Object,     // Ref<GameObject>: an object of the scene
    Component,  // Ref<T>: a component of class T on an object of the scene
    Asset,      // AssetRef<T>: a shared asset by kind and name
    Handler,    // MethodRef: a method by name on an object's components
    List,       // a list of any of these (UI events are lists of handlers)
};
const char* fieldKindName(FieldKind k);

// The descriptor of one value type, shared by every field of that type. The JSON codecs are
// defined in the engine's sources; the rest is made here from the type.
struct FieldType {
    FieldKind kind = FieldKind::Value;
    bool (*read)(const FieldType&, const nlohmann::json&, void* value, LoadContext&) = nullptr;
    void (*write)(const FieldType&, const void* value, nlohmann::json& out) = nullptr;
    void (*copy)(const FieldType&, void* dst, const void* src, const CopyContext&) = nullptr;
    // True when a reference, an asset, a handler or a list holds nothing.
    bool (*empty)(const void* value) = nullptr;

    // References: the class referred to (GameObject for an object reference) and its name.
    const std::type_info* target = nullptr;
    std::string_view targetName;
    // Points the reference at `o` (or its first component of the class); false when it has none.
    bool (*bind)(void* ref, GameObject* o) = nullptr;
    // The object referred to (the holder of a component), nullptr when empty or destroyed.
    GameObject* (*objectOf)(const void* ref) = nullptr;

    // Assets: the asset type and its kind's name ("sound", "clip", "texture"...).
    const std::type_info* assetType = nullptr;
    const char* assetKind = nullptr;
    void (*setAsset)(void* ref, const std::string& name, std::shared_ptr<const void> asset) = nullptr;
    const std::string& (*assetName)(const void* ref) = nullptr;

    // Lists.
    const FieldType* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t n) = nullptr;
    void* (*at)(void* list, size_t i) = nullptr;

    // Enums: read and written as integers, or by name when the enum has names.
    int64_t (*getInt)(const void* value) = nullptr;
    void (*setInt)(void* value, int64_t v) = nullptr;
    const char* const* names = nullptr;  // in the order of the enum's values
    size_t nameCount = 0;
    const char* expected = nullptr;  // the message for a name that is not among them
    bool anyCase = false;            // names match whatever their case
};

// The descriptor of a value type: FieldTypeOf<F>::get(). A field of a type with none does not
// compile. Engine modules declare their own value types beside them (see EnumNames and
// valueType below).
template <class F, class = void>
struct FieldTypeOf;
template <class F>
const FieldType& fieldType() {
    return FieldTypeOf<F>::get();
}

#define ENGINE_FIELD_TYPE(T)           \
    template <>                        \
    struct FieldTypeOf<T> {            \
        static const FieldType& get(); \
    }
ENGINE_FIELD_TYPE(bool);
ENGINE_FIELD_TYPE(int);
ENGINE_FIELD_TYPE(float);
ENGINE_FIELD_TYPE(double);
ENGINE_FIELD_TYPE(std::string);
ENGINE_FIELD_TYPE(Vec2);
ENGINE_FIELD_TYPE(Vec3);
ENGINE_FIELD_TYPE(Color);
ENGINE_FIELD_TYPE(Rect);
ENGINE_FIELD_TYPE(Quat);  // written as Euler degrees
ENGINE_FIELD_TYPE(MethodRef);
#undef ENGINE_FIELD_TYPE

// Reads or writes one value outside a field (codecs of composite values use these).
template <class F>
bool readValue(const nlohmann::json& j, F& v, LoadContext& ctx) {
    const FieldType& t = fieldType<F>();
    return t.read(t, j, &v, ctx);
}
template <class F>
void writeValue(const F& v, nlohmann::json& out) {
    const FieldType& t = fieldType<F>();
    t.write(t, &v, out);
}

namespace detail {
bool readRef(const FieldType&, const nlohmann::json&, void*, LoadContext&);
void writeRef(const FieldType&, const void*, nlohmann::json&);
bool readAsset(const FieldType&, const nlohmann::json&, void*, LoadContext&);
void writeAsset(const FieldType&, const void*, nlohmann::json&);
bool readList(const FieldType&, const nlohmann::json&, void*, LoadContext&);
void writeList(const FieldType&, const void*, nlohmann::json&);
void copyList(const FieldType&, void*, const void*, const CopyContext&);
bool readEnum(const FieldType&, const nlohmann::json&, void*, LoadContext&);
void writeEnum(const FieldType&, const void*, nlohmann::json&);

template <class F>
void assign(const FieldType&, void* d, const void* s, const CopyContext&) {
    *static_cast<F*>(d) = *static_cast<const F*>(s);
}

// A list held in `W` (a std::vector<E>, or a wrapper around one that `Get` opens).
template <class W, class E, std::vector<E>& (*Get)(W&)>
const FieldType& listType() {
    static_assert(!std::is_same_v<E, bool>, "a list of flags cannot be a field");
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::List;
        f.read = readList;
        f.write = writeList;
        f.copy = copyList;
        f.element = &fieldType<E>();
        f.empty = [](const void* v) { return Get(*static_cast<W*>(const_cast<void*>(v))).empty(); };
        f.size = [](const void* v) { return Get(*static_cast<W*>(const_cast<void*>(v))).size(); };
        f.resize = [](void* v, size_t n) { Get(*static_cast<W*>(v)).resize(n); };
        f.at = [](void* v, size_t i) -> void* { return &Get(*static_cast<W*>(v))[i]; };
        return f;
    }();
    return t;
}
template <class E>
std::vector<E>& self(std::vector<E>& v) {
    return v;
}
}  // namespace detail

template <class E>
struct FieldTypeOf<std::vector<E>> {
    static const FieldType& get() { return detail::listType<std::vector<E>, E, &detail::self<E>>(); }
};

// A reference field holds an object path; a component reference names the object that holds
// the component (its first component of that class).
template <class T>
struct FieldTypeOf<Ref<T>> {
    static const FieldType& get() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = std::is_same_v<T, GameObject> ? FieldKind::Object : FieldKind::Component;
            f.read = detail::readRef;
            f.write = detail::writeRef;
            f.copy = copy;
            f.target = &typeid(T);
            f.targetName = detail::className<T>();
            f.empty = [](const void* r) { return static_cast<const Ref<T>*>(r)->get() == nullptr; };
            f.bind = [](void* r, GameObject* o) {
                if (!o) {
                    static_cast<Ref<T>*>(r)->reset();
                    return true;
                }
                if constexpr (std::is_same_v<T, GameObject>) {
                    static_cast<Ref<T>*>(r)->reset(o);
                    return true;
                } else {
                    T* c = o->getComponent<T>();
                    static_cast<Ref<T>*>(r)->reset(c);
                    return c != nullptr;
                }
            };
            f.objectOf = [](const void* r) -> GameObject* {
                T* t = static_cast<const Ref<T>*>(r)->get();
                if constexpr (std::is_same_v<T, GameObject>)
                    return t;
                else
                    return t ? &t->gameObject() : nullptr;
            };
            return f;
        }();
        return t;
    }
    // A reference into the copied subtree points at the copy; one outside it stays.
    static void copy(const FieldType&, void* dst, const void* src, const CopyContext& c) {
        auto& d = *static_cast<Ref<T>*>(dst);
        const auto& s = *static_cast<const Ref<T>*>(src);
        T* t = s.get();
        if (t && c.map) {
            if constexpr (std::is_same_v<T, GameObject>) {
                if (auto it = c.map->find(t); it != c.map->end()) return d.reset(static_cast<GameObject*>(it->second));
            } else {
                auto it = c.map->find(static_cast<const Component*>(t));
                if (it != c.map->end()) return d.reset(static_cast<T*>(static_cast<Component*>(it->second)));
            }
        }
        d = s;
    }
};

template <class T>
struct FieldTypeOf<AssetRef<T>> {
    static const FieldType& get() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::Asset;
            f.read = detail::readAsset;
            f.write = detail::writeAsset;
            f.copy = detail::assign<AssetRef<T>>;
            f.assetType = &typeid(T);
            f.assetKind = T::kAssetKind;
            f.empty = [](const void* r) { return static_cast<const AssetRef<T>*>(r)->asset == nullptr; };
            f.setAsset = [](void* r, const std::string& name, std::shared_ptr<const void> a) {
                auto& ref = *static_cast<AssetRef<T>*>(r);
                ref.name = name;
                ref.asset = std::static_pointer_cast<const T>(std::move(a));
            };
            f.assetName = [](const void* r) -> const std::string& { return static_cast<const AssetRef<T>*>(r)->name; };
            return f;
        }();
        return t;
    }
};

// Names for an enum written by name in scene files, in the order of its values:
//     template <> struct EnumNames<MeshShape> {
//         static constexpr const char* names[] = {"box", "sphere"};
//         static constexpr const char* expected = "expected a shape: \"box\" or \"sphere\"";
//     };
// (`static constexpr bool anyCase = true;` matches the names whatever their case.)
template <class E>
struct EnumNames;

template <class E>
struct FieldTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const FieldType& get() {
        static const FieldType t = [] {
            FieldType f;
            f.read = detail::readEnum;
            f.write = detail::writeEnum;
            f.copy = detail::assign<E>;
            f.getInt = [](const void* v) { return static_cast<int64_t>(*static_cast<const E*>(v)); };
            f.setInt = [](void* v, int64_t i) { *static_cast<E*>(v) = static_cast<E>(i); };
            if constexpr (requires { EnumNames<E>::names; }) {
                f.names = EnumNames<E>::names;
                f.nameCount = std::size(EnumNames<E>::names);
                f.expected = EnumNames<E>::expected;
                if constexpr (requires { EnumNames<E>::anyCase; }) f.anyCase = EnumNames<E>::anyCase;
            }
            return f;
        }();
        return t;
    }
};

// A value type with codecs of its own, defined in its module's source:
//     const FieldType& FieldTypeOf<AnimatorStateDef>::get() { return valueType<AnimatorStateDef, readState,
//     writeState>(); }
template <class T, bool (*Read)(const nlohmann::json&, T&, LoadContext&), void (*Write)(const T&, nlohmann::json&)>
const FieldType& valueType() {
    static const FieldType t = [] {
        FieldType f;
        f.read = [](const FieldType&, const nlohmann::json& j, void* v, LoadContext& c) {
            return Read(j, *static_cast<T*>(v), c);
        };
        f.write = [](const FieldType&, const void* v, nlohmann::json& out) { Write(*static_cast<const T*>(v), out); };
        f.copy = detail::assign<T>;
        return f;
    }();
    return t;
}

}  // namespace engine
