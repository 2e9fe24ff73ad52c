#pragma once
// How the game flow reaches the components of other subsystems: by their registered class name
// and field or method names, so that a component missing from its object (an empty reference,
// an object without it, a class not in this build) makes the call do nothing instead of failing.

#include "game/common/clip_calls.h"
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game::flow {

using ObjRef = engine::Ref<engine::GameObject>;
using ImageRef = engine::Ref<engine::Image>;
using TransformRef = engine::Ref<engine::Transform>;

// ---- components by class name
engine::Component* comp(const engine::GameObject* o, std::string_view className);
inline engine::Component* comp(const ObjRef& o, std::string_view className) { return comp(o.get(), className); }
// Writes a registered field; false (and nothing written) when the component or field is absent.
bool setField(engine::Component* c, std::string_view field, const nlohmann::json& value);
void setFields(engine::Component* c, std::initializer_list<const char*> fields, const nlohmann::json& value);
// Reads a registered field; null when absent.
nlohmann::json getField(const engine::Component* c, std::string_view field);
bool getBool(const engine::Component* c, std::string_view field);
float getFloat(const engine::Component* c, std::string_view field);
// Calls a registered method (a routine is started on the component itself).
bool callMethod(engine::Component* c, std::string_view method);
void setComponentEnabled(engine::Component* c, bool on);

// ---- objects
void setActive(const ObjRef& o, bool on);
bool activeSelf(const ObjRef& o);
// Puts an object at a start point, turned as the point is.
void placeAt(engine::GameObject* o, const TransformRef& at);
// Puts Hexla back at her start point; she is switched off and on around the move, so that her
// agent starts from there rather than walking back to where she stood.
void putBackAt(engine::GameObject* o, const TransformRef& at);
// Object found by name among the active objects of the world.
engine::GameObject* findObject(engine::World& w, std::string_view name);

// ---- legacy clips
using calls::animPlay;
using calls::animCrossFade;
using calls::animSetSpeed;

// ---- canvas images
void setAlpha(const ImageRef& img, float alpha);
float alphaOf(const ImageRef& img);
void fadeAlpha(const ImageRef& img, float target, float seconds);
void setImageEnabled(const ImageRef& img, bool on);

// ---- camera on an object
void setFieldOfView(engine::GameObject* o, float degrees);
float fieldOfView(const engine::GameObject* o, float fallback);
void setFarClip(engine::GameObject* o, float metres);

}  // namespace game::flow
