#include "engine/scene/registry.h"

#include "engine/core/world.h"

namespace engine {

MethodArg MethodArg::fromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return MethodArg(j.get<bool>());
    if (j.is_number_integer() && numberFits<int>(j)) return MethodArg(j.get<int>());
    if (j.is_number() && numberFits<float>(j)) return MethodArg(j.get<float>());
    if (j.is_string()) return MethodArg(j.get<std::string>());
    return MethodArg{};
}

bool readFloats(const nlohmann::json& j, float* out, int n, LoadContext& ctx, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return ctx.error(std::string("expected ") + what), false;
    for (int i = 0; i < n; ++i) {
        const auto& e = j[static_cast<size_t>(i)];
        if (!e.is_number() || !numberFits<float>(e)) return ctx.error(std::string("expected ") + what), false;
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& v, LoadContext& c) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto hex = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
            v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
            return true;
        }
        return c.error("expected a colour \"#rrggbb\" or [r, g, b, a]"), false;
    }
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (!readFloats(j, f, 3, c, "[r, g, b]")) return false;
        v = {f[0], f[1], f[2], 1};
        return true;
    }
    return readFloats(j, &v.r, 4, c, "[r, g, b, a]");
}

bool MethodRef::invoke() const {
    GameObject* o = object.get();
    if (!o) return false;
    for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        if (!component.empty() && c->className() != component) continue;
        if (c->call(method, arg)) return true;
    }
    return false;
}

bool FieldCodec<MethodRef>::read(const nlohmann::json& j, MethodRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_object() || !j.contains("object") || !j.contains("method") || !j["method"].is_string())
        return ctx.error("expected {\"object\": path, \"method\": name}"), false;
    for (auto& [k, v] : j.items())
        if (k != "object" && k != "component" && k != "method" && k != "arg")
            return ctx.error("unknown key \"" + k + "\" in a handler"), false;
    if (j.contains("component") && !j["component"].is_string()) return ctx.error("expected a class name"), false;
    if (!FieldCodec<Ref<GameObject>>::read(j["object"], out.object, ctx)) return false;
    out.method = j["method"].get<std::string>();
    out.component = j.value("component", std::string());
    out.arg = j.contains("arg") ? MethodArg::fromJson(j["arg"]) : MethodArg{};
    MethodRef* target = &out;
    std::string where = ctx.where;
    ctx.late.push_back([target, where, &ctx] {
        GameObject* o = target->object.get();
        if (!o) return;  // already reported
        for (auto& c : o->components()) {
            if (!target->component.empty() && c->className() != target->component) continue;
            if (c->classInfo() && c->classInfo()->method(target->method)) return;
        }
        ctx.errors.push_back(where + ": object \"" + o->path() + "\" has no method \"" + target->method + "\"");
    });
    return true;
}

nlohmann::json FieldCodec<MethodRef>::write(const MethodRef& v) {
    return {{"object", FieldCodec<Ref<GameObject>>::write(v.object)}, {"method", v.method}};
}

const FieldInfo* ClassInfoBase::field(std::string_view n) const {
    for (auto& f : fields_)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* ClassInfoBase::method(std::string_view n) const {
    auto it = methods_.find(n);
    return it == methods_.end() ? nullptr : &it->second;
}

void ClassInfoBase::copyFields(Component* dst, const Component* src, const CopyContext& c) const {
    for (auto& f : fields_) f.copy(dst, src, c);
}

const ClassInfoBase* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfoBase* Registry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [n, i] : byName_) out.push_back(n);
    return out;
}

}  // namespace engine
