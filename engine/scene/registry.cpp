/*
 * Turns JSON into component fields and back, and holds the class descriptions that say which
 * fields and methods a component has. A FieldInfo works out where its field lies in a component
 * and hands that address to the read, write or copy function of its FieldType; a list type in turn
 * calls its element type for the entries. References and handlers are finished later: their
 * readers push steps onto ctx.late, which need the addresses they captured to stay put until they
 * run. ClassInfoBase gathers fields during registration, where a marker such as markLastOptional()
 * applies to the field declared just before it, tracked in lastField_. Registry finds the finished
 * descriptions by class name or by C++ type.
 */
#include "engine/scene/registry.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/world.h"
#include "engine/scene/json_values.h"

namespace engine {

using nlohmann::json;

// The order of the tests picks the type: 3 becomes an int, 2.5 a float, and an integer too large
// for int, such as 3000000000, falls through to float. Null, lists and objects give an empty
// argument.
MethodArg methodArgFromJson(const json& j) {
    if (j.is_boolean()) return MethodArg(j.get<bool>());
    if (j.is_number_integer() && numberFits<int>(j)) return MethodArg(j.get<int>());
    if (j.is_number() && numberFits<float>(j)) return MethodArg(j.get<float>());
    if (j.is_string()) return MethodArg(j.get<std::string>());
    return MethodArg{};
}

const char* fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Value:
            return "value";
        case FieldKind::Object:
            return "object reference";
        case FieldKind::Component:
            return "component reference";
        case FieldKind::Asset:
            return "asset";
        case FieldKind::Handler:
            return "handler";
        case FieldKind::List:
            return "list";
    }
    // Reached only by a value outside the listed kinds, so that no path ends without a return.
    return "value";
}

// The list must have exactly n entries. They are written as they are checked, so in [1, 2, "x"]
// the first two are already stored when the third is reported; a caller must not count on `out`
// being unchanged after false.
bool readFloats(const json& j, float* out, int n, LoadContext& ctx, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return ctx.error(std::string("expected ") + what), false;
    for (int i = 0; i < n; ++i) {
        const auto& e = j[static_cast<size_t>(i)];
        if (!e.is_number() || !numberFits<float>(e)) return ctx.error(std::string("expected ") + what), false;
        out[i] = e.get<float>();
    }
    return true;
}

// ---------------------------------------------------------------- plain values

namespace {

// The bool branch has to come first, since bool is also an integral type in C++ and would
// otherwise be read as a number. An integer field refuses 3.0, which JSON parsing keeps as a
// floating-point value, while a float field accepts 3.
template <class T>
bool readNumber(const json& j, T& out, LoadContext& ctx) {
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
template <class T>
void writePlain(const T& v, json& out) {
    out = v;
}

bool readString(const json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) return ctx.error("expected a string"), false;
    out = j.get<std::string>();
    return true;
}

// The vector and rectangle readers fill the struct through the address of its first member, so
// they rely on the members lying next to each other in the order of the JSON list.
bool readVec2(const json& j, Vec2& v, LoadContext& c) { return readFloats(j, &v.x, 2, c, "[x, y]"); }
void writeVec2(const Vec2& v, json& out) { out = {v.x, v.y}; }
bool readVec3(const json& j, Vec3& v, LoadContext& c) { return readFloats(j, &v.x, 3, c, "[x, y, z]"); }
void writeVec3(const Vec3& v, json& out) { out = {v.x, v.y, v.z}; }
bool readRect(const json& j, Rect& v, LoadContext& c) { return readFloats(j, &v.x, 4, c, "[x, y, width, height]"); }
void writeRect(const Rect& v, json& out) { out = {v.x, v.y, v.width, v.height}; }

bool readColor(const json& j, Color& v, LoadContext& c) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        // The digit check must precede the conversion: std::stoi accepts signs and leading spaces,
        // and throws when it finds no digits.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // Reads two hex digits as one channel: "#ff8000" gives 255/255 = 1, 128/255 = about
            // 0.502, and 0, with alpha 1 because the two alpha digits are absent.
            auto hex = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
            v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
            return true;
        }
        return c.error("expected a colour \"#rrggbb\" or [r, g, b, a]"), false;
    }
    // Three numbers mean an opaque colour. Any other shape goes to the four-number read below,
    // which also reports values that are not lists.
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (!readFloats(j, f, 3, c, "[r, g, b]")) return false;
        v = {f[0], f[1], f[2], 1};
        return true;
    }
    return readFloats(j, &v.r, 4, c, "[r, g, b, a]");
}
void writeColor(const Color& v, json& out) { out = {v.r, v.g, v.b, v.a}; }

// A rotation is written as Euler degrees.
bool readQuat(const json& j, Quat& v, LoadContext& c) {
    Vec3 e;
    if (!readFloats(j, &e.x, 3, c, "Euler degrees [x, y, z]")) return false;
    v = quatFromEuler(e);
    return true;
}
// Several Euler triples can describe one rotation, so the angles written need not be the ones that
// were read.
void writeQuat(const Quat& v, json& out) {
    Vec3 e = eulerFromQuat(v);
    out = {e.x, e.y, e.z};
}

}  // namespace

// Each of these pairs a C++ type with its reader and writer. A new plain value type needs such a
// specialization before it can be used as a field.
const FieldType& FieldTypeOf<bool>::get() { return valueType<bool, readNumber<bool>, writePlain<bool>>(); }
const FieldType& FieldTypeOf<int>::get() { return valueType<int, readNumber<int>, writePlain<int>>(); }
const FieldType& FieldTypeOf<float>::get() { return valueType<float, readNumber<float>, writePlain<float>>(); }
const FieldType& FieldTypeOf<double>::get() { return valueType<double, readNumber<double>, writePlain<double>>(); }
const FieldType& FieldTypeOf<std::string>::get() {
    return valueType<std::string, readString, writePlain<std::string>>();
}
const FieldType& FieldTypeOf<Vec2>::get() { return valueType<Vec2, readVec2, writeVec2>(); }
const FieldType& FieldTypeOf<Vec3>::get() { return valueType<Vec3, readVec3, writeVec3>(); }
const FieldType& FieldTypeOf<Color>::get() { return valueType<Color, readColor, writeColor>(); }
const FieldType& FieldTypeOf<Rect>::get() { return valueType<Rect, readRect, writeRect>(); }
const FieldType& FieldTypeOf<Quat>::get() { return valueType<Quat, readQuat, writeQuat>(); }

// ---------------------------------------------------------------- references, assets, lists, enums

namespace detail {

// Null is bound at once. A path is only queued, because it may name an object that has not been
// created yet, so true here means the JSON has the right form, not that the object exists. `where`
// and `scope` are captured by value since ctx changes as the load moves on, while `ref` and ctx
// are used in place and must still be there when the step runs.
bool readRef(const FieldType& t, const json& j, void* ref, LoadContext& ctx) {
    if (j.is_null()) {
        t.bind(ref, nullptr);
        return true;
    }
    if (!j.is_string()) return ctx.error("expected an object path or null"), false;
    // Resolved once every object of the load exists.
    ctx.late.push_back([&t, ref, path = j.get<std::string>(), where = ctx.where, scope = ctx.scope, &ctx] {
        GameObject* o = ctx.findObject ? ctx.findObject(scope, path) : nullptr;
        if (!o) {
            // Added with the captured position, as ctx.where no longer points at this field when
            // the step runs.
            ctx.errors.push_back(where + ": no object \"" + path + "\"");
            return;
        }
        if (!t.bind(ref, o))
            ctx.errors.push_back(where + ": object \"" + path + "\" has no component of the needed class");
    });
    return true;
}

void writeRef(const FieldType& t, const void* ref, json& out) {
    if (GameObject* o = t.objectOf(ref))
        out = o->path();
    else
        out = nullptr;
}

// Unlike an object reference, an asset is looked up immediately. With no findAsset in the context
// the lookup counts as failed, and the message then ends after the name because `why` stays empty.
bool readAsset(const FieldType& t, const json& j, void* ref, LoadContext& ctx) {
    if (j.is_null()) {
        t.setAsset(ref, "", nullptr);
        return true;
    }
    if (!j.is_string()) return ctx.error("expected an asset name or null"), false;
    std::string name = j.get<std::string>();
    std::string why;
    auto p = ctx.findAsset ? ctx.findAsset(*t.assetType, name, &why) : nullptr;
    // Stored before the result is checked, so the field keeps the requested name even when the
    // asset was not found.
    t.setAsset(ref, name, p);
    if (!p)
        return ctx.error("no " + std::string(t.assetKind) + " \"" + name + "\"" + (why.empty() ? "" : ": " + why)),
               false;
    return true;
}

void writeAsset(const FieldType& t, const void* ref, json& out) {
    if (t.empty(ref))
        out = nullptr;
    else
        out = t.assetName(ref);
}

// The list gets its final size before an entry is read. Growing it entry by entry could move
// earlier entries, and the late steps of references hold their addresses.
bool readList(const FieldType& t, const json& j, void* list, LoadContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list"), false;
    // Emptied first so that the entries start fresh instead of keeping values from the previous
    // contents.
    t.resize(list, 0);
    t.resize(list, j.size());
    std::string where = ctx.where;
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        // Adds the index to the position, so an error in the third entry is reported at "[2]". The
        // original position is put back after the loop.
        ctx.where = where + "[" + std::to_string(i) + "]";
        // The read stands before `&& ok` so that it still runs after an earlier entry failed; one
        // load then reports the faults of all entries.
        ok = t.element->read(*t.element, j[i], t.at(list, i), ctx) && ok;
    }
    ctx.where = where;
    return ok;
}

void writeList(const FieldType& t, const void* list, json& out) {
    out = json::array();
    void* l = const_cast<void*>(list);  // read only
    for (size_t i = 0, n = t.size(list); i < n; ++i) {
        json e;
        t.element->write(*t.element, t.at(l, i), e);
        out.push_back(std::move(e));
    }
}

// Copies through the element type, not as raw memory, so that the entries are handled with the
// same CopyContext as a single field of that type.
void copyList(const FieldType& t, void* dst, const void* src, const CopyContext& c) {
    size_t n = t.size(src);
    t.resize(dst, n);
    void* s = const_cast<void*>(src);  // read only
    for (size_t i = 0; i < n; ++i) t.element->copy(*t.element, t.at(dst, i), t.at(s, i), c);
}

// With a name table, the position of a name is the enum's value, so the table must follow the
// enumerators from 0: with names A, B, C the text "C" stores 2. Numbers are refused for such an
// enum, whereas an enum without names takes any integer that fits int.
bool readEnum(const FieldType& t, const json& j, void* v, LoadContext& ctx) {
    if (t.names) {
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (size_t i = 0; i < t.nameCount; ++i) {
                std::string_view n = t.names[i];
                // Both forms compare the lengths too, so a mere prefix of a name does not match.
                bool same = t.anyCase ? std::equal(s.begin(), s.end(), n.begin(), n.end(),
                                                   [](char a, char b) { return std::tolower(a) == std::tolower(b); })
                                      : s == n;
                if (same) return t.setInt(v, static_cast<int64_t>(i)), true;
            }
        }
        return ctx.error(t.expected ? t.expected : "expected a name"), false;
    }
    if (!j.is_number_integer() || !numberFits<int>(j)) return ctx.error("expected an integer"), false;
    t.setInt(v, j.get<int>());
    return true;
}

// A value with no name in the table, negative or past its end, is written as its number.
void writeEnum(const FieldType& t, const void* v, json& out) {
    int64_t i = t.getInt(v);
    if (t.names && i >= 0 && static_cast<size_t>(i) < t.nameCount)
        out = t.names[i];
    else
        out = i;
}

}  // namespace detail

// ---------------------------------------------------------------- handlers

namespace {
// The object's own method that a handler can name: switching it on or off.
constexpr std::string_view kObjectClass = "GameObject", kSetActive = "SetActive";
}  // namespace

// Calls the method on the first live component that accepts it, then stops. An empty `component`
// lets a component of any class answer. False means that nothing was called: the object is gone,
// no component took the method, or the SetActive argument is not a bool.
bool MethodRef::invoke() const {
    GameObject* o = object.get();
    if (!o) return false;
    // The object itself is not among its components, so its own method is handled before the
    // search.
    if (component == kObjectClass) {
        const bool* on = std::get_if<bool>(&arg.value);
        if (method != kSetActive || !on) return false;
        o->setActive(*on);
        return true;
    }
    for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        if (!component.empty() && c->className() != component) continue;
        if (c->call(method, arg)) return true;
    }
    return false;
}

namespace {

bool readHandler(const json& j, MethodRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_object() || !j.contains("object") || !j.contains("method") || !j["method"].is_string())
        return ctx.error("expected {\"object\": path, \"method\": name}"), false;
    // Unknown keys are refused so that a misspelt one, such as "args", is reported instead of
    // silently dropping the argument.
    for (auto& [k, v] : j.items())
        if (k != "object" && k != "component" && k != "method" && k != "arg")
            return ctx.error("unknown key \"" + k + "\" in a handler"), false;
    if (j.contains("component") && !j["component"].is_string()) return ctx.error("expected a class name"), false;
    // Must come before the push below: for a path this queues the step that binds the object, and
    // the check of the method depends on it.
    if (!readValue(j["object"], out.object, ctx)) return false;
    out.method = j["method"].get<std::string>();
    // Left empty when the file names no class, which both the check below and invoke() take as any
    // component of the object.
    out.component = j.value("component", std::string());
    out.arg = j.contains("arg") ? methodArgFromJson(j["arg"]) : MethodArg{};
    // Checked once the object is bound (the late step above runs first).
    ctx.late.push_back([target = &out, where = ctx.where, &ctx] {
        GameObject* o = target->object.get();
        if (!o) return;  // already reported
        if (target->component == kObjectClass) {
            if (target->method == kSetActive && std::holds_alternative<bool>(target->arg.value)) return;
            ctx.errors.push_back(where + ": an object's own handler is \"SetActive\" with a true or false \"arg\"");
            return;
        }
        for (auto& c : o->components()) {
            if (!target->component.empty() && c->className() != target->component) continue;
            // A component without class information cannot show that it has the method, so it is
            // passed over.
            if (c->classInfo() && c->classInfo()->method(target->method)) return;
        }
        ctx.errors.push_back(where + ": object \"" + o->path() + "\" has no method \"" + target->method + "\"");
    });
    return true;
}

void writeHandler(const MethodRef& v, json& out) {
    json object;
    writeValue(v.object, object);
    out = {{"object", object}, {"method", v.method}};
}

}  // namespace

const FieldType& FieldTypeOf<MethodRef>::get() {
    static const FieldType t = [] {
        // This is a copy of the plain value description, so the changes below leave the shared one
        // alone.
        FieldType f = valueType<MethodRef, readHandler, writeHandler>();
        f.kind = FieldKind::Handler;
        f.copy = [](const FieldType&, void* dst, const void* src, const CopyContext& c) {
            auto& d = *static_cast<MethodRef*>(dst);
            const auto& s = *static_cast<const MethodRef*>(src);
            const FieldType& ref = fieldType<Ref<GameObject>>();
            // The object goes through the reference type's own copy with the CopyContext, so it is
            // treated just like an ordinary reference field; the remaining members are plain
            // values.
            ref.copy(ref, &d.object, &s.object, c);
            d.component = s.component;
            d.method = s.method;
            d.arg = s.arg;
        };
        // Only the object counts: a handler with a method name but no object is still empty.
        f.empty = [](const void* v) { return static_cast<const MethodRef*>(v)->object.get() == nullptr; };
        return f;
    }();
    return t;
}

// ---------------------------------------------------------------- fields

namespace {
// The first number in `j` (a number, or a list of numbers or of lists of them) outside [lo, hi].
const json* outOfRange(const json& j, float lo, float hi, int depth = 0) {
    // The limits themselves are allowed. Strings, booleans and null are not judged here and go on
    // to the type's reader, which reports a wrong type.
    if (j.is_number()) {
        double d = j.get<double>();
        return d >= lo && d <= hi ? nullptr : &j;
    }
    // Enters a list and the lists directly inside it, no deeper. With limits 0 to 5, [[1, 2], [3,
    // 9]] returns the 9, so the message can quote the offending number instead of the whole value.
    if (j.is_array() && depth < 2)
        for (auto& e : j)
            if (const json* bad = outOfRange(e, lo, hi, depth + 1)) return bad;
    return nullptr;
}

// Stream output drops needless zeros: 1 is shown as "1", where std::to_string would give
// "1.000000".
std::string plainNumber(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// The limits are checked on the JSON before anything is stored, so a number out of range leaves
// the field as it was. A property has no address to write to and is read through its own
// functions.
bool FieldInfo::read(Component* c, const json& j, LoadContext& ctx) const {
    if (bounded) {
        if (const json* bad = outOfRange(j, lo, hi)) {
            ctx.error(bad->dump() + " is out of range (" + plainNumber(lo) + " to " + plainNumber(hi) + ")");
            return false;
        }
    }
    if (property_) return property_->read(*this, c, j, ctx);
    return type->read(*type, j, address_(*this, c), ctx);
}

// address_ takes a non-const component, hence the cast; the component is only read here.
json FieldInfo::write(const Component* c) const {
    json out;
    if (property_)
        property_->write(*this, c, out);
    else
        type->write(*type, address_(*this, const_cast<Component*>(c)), out);
    return out;
}

void FieldInfo::copy(Component* dst, const Component* src, const CopyContext& ctx) const {
    if (property_) return property_->copy(*this, dst, src, ctx);
    type->copy(*type, address_(*this, dst), address_(*this, const_cast<Component*>(src)), ctx);
}

// Also false for a type that has no notion of being empty, so false does not prove that something
// is set.
bool FieldInfo::isEmpty(const Component* c) const {
    // Properties are plain values.
    if (property_ || !type->empty) return false;
    return type->empty(address_(*this, const_cast<Component*>(c)));
}

// Counts the unset entries of a list: three references of which one is null give 1. Fields that
// are not lists give 0, even when they are empty themselves.
size_t FieldInfo::emptyEntries(const Component* c) const {
    if (property_ || type->kind != FieldKind::List || !type->element->empty) return 0;
    void* list = address_(*this, const_cast<Component*>(c));
    size_t n = 0;
    for (size_t i = 0, size = type->size(list); i < size; ++i) n += type->element->empty(type->at(list, i)) ? 1 : 0;
    return n;
}

// Covers single references and lists of them, but not the object of a handler. Null references are
// left out, and an object named twice in a list appears twice.
std::vector<GameObject*> FieldInfo::referredObjects(const Component* c) const {
    std::vector<GameObject*> out;
    if (property_ || (entryKind() != FieldKind::Object && entryKind() != FieldKind::Component)) return out;
    void* v = address_(*this, const_cast<Component*>(c));
    if (type->kind == FieldKind::List) {
        for (size_t i = 0, n = type->size(v); i < n; ++i)
            if (GameObject* o = type->element->objectOf(type->at(v, i))) out.push_back(o);
    } else if (GameObject* o = type->objectOf(v)) {
        out.push_back(o);
    }
    return out;
}

// Unset assets are not skipped, unlike null references in referredObjects(), so the names of a
// list line up with its entries.
std::vector<std::string> FieldInfo::assetNames(const Component* c) const {
    std::vector<std::string> out;
    if (property_ || entryKind() != FieldKind::Asset) return out;
    void* v = address_(*this, const_cast<Component*>(c));
    if (type->kind == FieldKind::List) {
        for (size_t i = 0, n = type->size(v); i < n; ++i) out.push_back(type->element->assetName(type->at(v, i)));
    } else {
        out.push_back(type->assetName(v));
    }
    return out;
}

// ---------------------------------------------------------------- classes

void ClassInfoBase::addField(FieldInfo f) {
    // addSceneKey() makes the opposite check, so a name clash is caught whichever of the two is
    // declared first.
    if (isSceneKey(f.name)) throw std::logic_error(name_ + "." + f.name + ": already declared as a scene key");
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == f.name) {
            // Declaring a name again replaces the field but keeps its place in the order. Marks
            // set on the old field are lost, and markers that follow apply to the new one.
            fields_[i] = std::move(f);
            lastField_ = static_cast<int>(i);
            return;
        }
    fields_.push_back(std::move(f));
    // An index rather than a pointer, because push_back can move the fields.
    lastField_ = static_cast<int>(fields_.size()) - 1;
}

// Resets the last field, so that a marker written after a method throws instead of changing a
// field declared earlier.
void ClassInfoBase::addMethod(MethodInfo m) {
    lastField_ = -1;
    ComponentClass::addMethod(std::move(m));
}

// Applies to a list by the kind of its entries.
void ClassInfoBase::markLastOptional() {
    // A registration fault, found when the registry is built at start-up.
    if (lastField_ < 0) throw std::logic_error(name_ + ": optional() must follow the field it marks");
    FieldInfo& f = fields_[static_cast<size_t>(lastField_)];
    if (f.entryKind() == FieldKind::Value)
        throw std::logic_error(name_ + "." + f.name + ": only references, assets and handlers can be optional");
    f.optional = true;
}

// Writing the test as !(lo <= hi) also turns away NaN limits, which lo > hi would let through.
void ClassInfoBase::markLastBounded(float lo, float hi) {
    if (lastField_ < 0) throw std::logic_error(name_ + ": within() must follow the field it bounds");
    FieldInfo& f = fields_[static_cast<size_t>(lastField_)];
    if (f.entryKind() != FieldKind::Value || !(lo <= hi))
        throw std::logic_error(name_ + "." + f.name + ": only numbers can be bounded, by lo <= hi");
    f.bounded = true;
    f.lo = lo;
    f.hi = hi;
}

// Repeated calls for one field add to its clips, and a clip already listed is not added again.
void ClassInfoBase::markLastPlays(std::initializer_list<std::string_view> clips) {
    if (lastField_ < 0) throw std::logic_error(name_ + ": plays() must follow the field it names the clips of");
    FieldInfo& f = fields_[static_cast<size_t>(lastField_)];
    if (f.entryKind() != FieldKind::Object && f.entryKind() != FieldKind::Component)
        throw std::logic_error(name_ + "." + f.name + ": clips are played on the object a reference names");
    for (std::string_view clip : clips) {
        if (clip.empty()) throw std::logic_error(name_ + "." + f.name + ": a clip played by name has a name");
        if (std::find(f.clips.begin(), f.clips.end(), clip) == f.clips.end()) f.clips.emplace_back(clip);
    }
}

// Refuses names that already have a meaning in a component's JSON. Declaring the same scene key
// twice is harmless: the second is ignored.
void ClassInfoBase::addSceneKey(std::string key) {
    lastField_ = -1;
    if (key.empty() || key == "type" || key == "enabled" || key == "path" || field(key))
        throw std::logic_error(name_ + ": \"" + key + "\" cannot be a scene key (a field or the loader's own key)");
    if (!isSceneKey(key)) sceneKeys_.push_back(std::move(key));
}

bool ClassInfoBase::isSceneKey(std::string_view key) const {
    return std::find(sceneKeys_.begin(), sceneKeys_.end(), key) != sceneKeys_.end();
}

// Passes the mark to the configurations registered so far; addConfiguration() does the same for
// later ones, so the order of the two calls does not matter. A configuration that already has a
// mark of its own keeps it here.
void ClassInfoBase::markStandIn(std::string waitsFor) {
    if (waitsFor.empty()) throw std::logic_error(name_ + ": a stand-in says what it waits for");
    waitsFor_ = std::move(waitsFor);
    for (const std::string& n : configurations_) {
        // Configurations are remembered by name, so each is looked up again, and a name no longer
        // registered is skipped.
        auto it = registry_->byName_.find(n);
        if (it != registry_->byName_.end() && !it->second->isStandIn()) it->second->waitsFor_ = waitsFor_;
    }
}

void ClassInfoBase::addConfiguration(ClassInfoBase& configuration) {
    configurations_.push_back(configuration.name());
    // A family marked before it registers a configuration passes the mark on too.
    if (isStandIn()) configuration.waitsFor_ = waitsFor_;
}

// try_emplace keeps an existing entry, so the first class registered for an interface is the one
// that a search by that type returns.
void ClassInfoBase::addImplemented(std::type_index interface) { registry_->byType_.try_emplace(interface, this); }

// The pointer leads into fields_, so declaring another field can invalidate it. Null when there is
// no such field.
const FieldInfo* ClassInfoBase::field(std::string_view n) const {
    for (auto& f : fields_)
        if (f.name == n) return &f;
    return nullptr;
}

// Both components must be of the class described here, since the same fields are located in each.
void ClassInfoBase::copyFields(Component* dst, const Component* src, const CopyContext& c) const {
    for (auto& f : fields_) f.copy(dst, src, c);
}

// Takes a family out of the search by name without destroying it. Does nothing if the name is
// unknown or now belongs to a different description.
void Registry::retire(ClassInfoBase& family) {
    auto it = byName_.find(family.name());
    if (it == byName_.end() || it->second.get() != &family) return;
    // Ownership moves to families_ before the entry is erased; otherwise the erase would destroy
    // the family, which is still used below.
    families_.push_back(std::move(it->second));
    byName_.erase(it);
    // A component of the family's C++ type made in code takes its first configuration.
    auto t = byType_.find(family.type());
    if (t != byType_.end() && t->second == &family) {
        byType_.erase(t);
        // Picks the configuration with the lowest order_: of orders 7 and 5, the one with 5 is
        // kept. count() is tested before the [] lookup because [] would insert a null pointer for
        // a missing type. If no configuration shares the type, it stays without an entry.
        for (auto& [n, info] : byName_)
            if (info->type() == family.type() &&
                (!byType_.count(family.type()) || info->order_ < byType_[family.type()]->order_))
                byType_[family.type()] = info.get();
    }
}

// Null for an unknown name, and for a retired family, whose entry is gone.
const ClassInfoBase* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// May return a class of another C++ type when `t` is an interface added by addImplemented().
const ClassInfoBase* Registry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [n, i] : byName_) out.push_back(n);
    return out;
}

// The registry keeps ownership of the descriptions. They come in the same order as names(), and
// retired families are in neither list.
std::vector<const ClassInfoBase*> Registry::classes() const {
    std::vector<const ClassInfoBase*> out;
    for (auto& [n, i] : byName_) out.push_back(i.get());
    return out;
}

}  // namespace engine
