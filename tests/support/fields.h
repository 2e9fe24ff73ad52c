#pragma once
// A component's scene fields read and written by name through the registry, as the loader and
// the trace do: for tests of the shared records (Hexla's chase, the inventory, the capture),
// whose state is private to their folder.
//
//     EXPECT_TRUE(field<bool>(*ai, "seePlayer"));
//     setField(*ai, "timerSearch", 7.99);
//     setField(*ai, "target", "Waypoints/Nav3");   // an object path, or nullptr
//     EXPECT_EQ(fieldPath(*ai, "target"), "Waypoints/Nav3");
//     engine::GameObject* goal = fieldObject(*ai, "target");

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/scene/field_type.h"
#include "engine/scene/registry.h"

namespace testing_support {

inline const engine::FieldInfo* fieldInfo(const engine::Component& c, std::string_view name) {
    const auto* info = static_cast<const engine::ClassInfoBase*>(c.classInfo());
    const engine::FieldInfo* f = info ? info->field(name) : nullptr;
    if (!f) ADD_FAILURE() << "no field " << name;
    return f;
}

// The field's value as the trace writes it.
inline nlohmann::json fieldJson(const engine::Component& c, std::string_view name) {
    const engine::FieldInfo* f = fieldInfo(c, name);
    return f ? f->write(&c) : nlohmann::json();
}

template <class T>
T field(const engine::Component& c, std::string_view name) {
    nlohmann::json j = fieldJson(c, name);
    return j.is_null() ? T{} : j.get<T>();
}

// The path of the object a reference field names; "" when it names none.
inline std::string fieldPath(const engine::Component& c, std::string_view name) {
    nlohmann::json j = fieldJson(c, name);
    return j.is_string() ? j.get<std::string>() : "";
}

// The object a reference field names; nullptr when it names none (or it is gone).
inline engine::GameObject* fieldObject(const engine::Component& c, std::string_view name) {
    const engine::FieldInfo* f = fieldInfo(c, name);
    if (!f) return nullptr;
    auto objects = f->referredObjects(&c);
    return objects.empty() ? nullptr : objects.front();
}

// Sets the field as a scene file would (references by object path from a scene root).
inline void setField(engine::Component& c, std::string_view name, const nlohmann::json& value) {
    const engine::FieldInfo* f = fieldInfo(c, name);
    if (!f) return;
    engine::World& w = c.world();
    engine::LoadContext ctx;
    ctx.world = &w;
    ctx.findObject = [&w](engine::GameObject*, std::string_view path) { return w.findPath(std::string(path)); };
    ctx.where = std::string(name);
    EXPECT_TRUE(f->read(&c, value, ctx)) << name;
    for (auto& late : ctx.late) late();
    for (const std::string& e : ctx.errors) ADD_FAILURE() << e;
}

}  // namespace testing_support
