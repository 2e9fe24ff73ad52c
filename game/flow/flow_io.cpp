/*
 * Gives flow code access to components whose types it does not include, and wraps common calls on
 * objects, images and cameras in null checks. comp finds a component by name; the field helpers
 * then go through its class info and carry values as JSON. A misspelled name therefore compiles
 * and only shows at run time, as false or a null value.
 */
#include "game/flow/flow_io.h"

#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game::flow {

engine::Component* comp(const engine::GameObject* o, std::string_view className) {
    return o ? o->getComponent(className) : nullptr;
}

bool setField(engine::Component* c, std::string_view field, const nlohmann::json& value) {
    if (!c || !c->classInfo()) return false;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    if (!f) return false;
    engine::LoadContext ctx;
    ctx.world = &c->world();
    // The field's reader can report trouble through its return value or through ctx.errors, so
    // both are checked before success is returned.
    return f->read(c, value, ctx) && ctx.errors.empty();
}

void setFields(engine::Component* c, std::initializer_list<const char*> fields, const nlohmann::json& value) {
    for (const char* f : fields) setField(c, f, value);
}

nlohmann::json getField(const engine::Component* c, std::string_view field) {
    if (!c || !c->classInfo()) return nullptr;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    return f ? f->write(c) : nlohmann::json();
}

bool getBool(const engine::Component* c, std::string_view field) {
    nlohmann::json v = getField(c, field);
    // Strict about the type: a field written out as the number 1 reads as false, just as a missing
    // field does.
    return v.is_boolean() && v.get<bool>();
}

float getFloat(const engine::Component* c, std::string_view field) {
    nlohmann::json v = getField(c, field);
    // Whole numbers count as well, so 5 reads as 5.0. A missing or non-numeric field gives 0,
    // which the caller cannot tell from a real zero.
    return v.is_number() ? v.get<float>() : 0.0f;
}

bool callMethod(engine::Component* c, std::string_view method) { return c && c->call(method); }

void setComponentEnabled(engine::Component* c, bool on) {
    if (c) c->setEnabled(on);
}

void setActive(const ObjRef& o, bool on) {
    if (auto* g = o.get()) g->setActive(on);
}

bool activeSelf(const ObjRef& o) {
    auto* g = o.get();
    return g && g->activeSelf();
}

engine::GameObject* findObject(engine::World& w, std::string_view name) { return w.find(name); }




void setAlpha(const ImageRef& img, float alpha) {
    auto* i = img.get();
    if (!i) return;
    i->setAlpha(alpha);
    // A caption in the house is a clear image that holds its label: the label shows as much as
    // the image does.
    for (engine::GameObject* child : i->gameObject().children())
        for (auto* t : child->getComponents<engine::Text>()) t->setAlpha(alpha);
}

float alphaOf(const ImageRef& img) {
    auto* i = img.get();
    return i ? i->alpha() : 0.0f;
}

void fadeAlpha(const ImageRef& img, float target, float seconds) {
    // Unlike setAlpha, this makes no call on the labels under the image.
    if (auto* i = img.get()) i->crossFadeAlpha(target, seconds);
}

void placeAt(engine::GameObject* o, const TransformRef& at) {
    auto* t = at.get();
    // Without a start point the object keeps both its position and its rotation.
    if (!o || !t) return;
    o->transform().setPosition(t->position());
    o->transform().setRotation(t->rotation());
}

// A missing start point does not cancel the call, as it does in placeAt: the object is still
// switched off and on where it stands. Only the position is taken over, not the rotation.
void putBackAt(engine::GameObject* o, const TransformRef& at) {
    if (!o) return;
    o->setActive(false);
    if (auto* t = at.get()) o->transform().setPosition(t->position());
    o->setActive(true);
}

void setImageEnabled(const ImageRef& img, bool on) {
    if (auto* i = img.get()) i->setEnabled(on);
}

void setFieldOfView(engine::GameObject* o, float degrees) {
    if (auto* c = o ? o->getComponent<engine::Camera>() : nullptr) c->fieldOfView = degrees;
}

float fieldOfView(const engine::GameObject* o, float fallback) {
    auto* c = o ? o->getComponent<engine::Camera>() : nullptr;
    // The fallback covers a null object as well as one without a camera.
    return c ? c->fieldOfView : fallback;
}

void setFarClip(engine::GameObject* o, float metres) {
    if (auto* c = o ? o->getComponent<engine::Camera>() : nullptr) c->farClip = metres;
}

}  // namespace game::flow
