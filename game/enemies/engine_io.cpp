/*
 * Gives game code free functions over engine components, so callers pass a GameObject and need not
 * fetch or check the component themselves. A null object or absent component turns a setter into a
 * no-op and a getter into a zero, null, false or fallback result. Physics and audio-wide calls
 * look up their system in the World and tolerate its absence too. The last group reaches
 * components by class, field and method name through class info and JSON.
 */
#include "game/enemies/engine_io.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/physics/rigid_body.h"

namespace game::io {

using engine::GameObject;
using engine::Vec3;

namespace {
// The null handling of most wrappers rests here: a null object and a missing component both come
// back as nullptr, so one test covers both.
template <class T>
T* comp(const GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

// ---- navigation
bool hasAgent(const GameObject* o) { return comp<engine::NavMeshAgent>(o) != nullptr; }
void agentSetSpeed(GameObject* o, float s) {
    if (auto* a = comp<engine::NavMeshAgent>(o)) a->speed = s;
}
float agentSpeed(const GameObject* o) {
    auto* a = comp<engine::NavMeshAgent>(o);
    // Zero also stands for "no agent"; hasAgent tells that apart from an agent whose speed is 0.
    return a ? a->speed : 0;
}
void agentSetStoppingDistance(GameObject* o, float d) {
    if (auto* a = comp<engine::NavMeshAgent>(o)) a->stoppingDistance = d;
}
float agentStoppingDistance(const GameObject* o) {
    auto* a = comp<engine::NavMeshAgent>(o);
    return a ? a->stoppingDistance : 0;
}
void agentSetDestination(GameObject* o, Vec3 p) {
    auto* a = comp<engine::NavMeshAgent>(o);
    // A destination given while the agent is inactive or disabled is dropped, not stored for
    // later, so the caller has to send it again.
    if (a && a->isActiveAndEnabled()) a->setDestination(p);
}
Vec3 agentVelocity(const GameObject* o) {
    auto* a = comp<engine::NavMeshAgent>(o);
    return a ? a->velocity() : Vec3(0);
}
bool agentOnMesh(const GameObject* o) {
    auto* a = comp<engine::NavMeshAgent>(o);
    return a && a->isOnNavMesh();
}

// ---- animation

// ---- audio
void audioSetLoop(GameObject* o, bool loop) {
    if (auto* s = comp<engine::AudioSource>(o)) s->loop = loop;
}
void playAtPoint(engine::World& w, const Sound& clip, Vec3 p) {
    if (clip) engine::playClipAtPoint(w, clip, p);
}
void audioPauseAll(engine::World& w, bool paused) {
    if (auto* a = w.system<engine::Audio>()) a->setPaused(paused);
}

// ---- camera
bool worldToViewport(const GameObject* o, Vec3 p, Vec3& out) {
    auto* c = comp<engine::Camera>(o);
    // out is left untouched on failure, so read it only after a true result.
    if (!c) return false;
    out = c->worldToViewportPoint(p);
    return true;
}

// ---- physics
bool raycast(engine::World& w, Vec3 origin, Vec3 dir, float maxDistance, Hit& hit, uint32_t layerMask) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p) return false;
    engine::RaycastHit h;
    // A hit that carries no object counts as a miss, so hit.object is non-null whenever this
    // returns true. The caller's hit is written only then.
    if (!p->raycast(origin, dir, h, maxDistance, layerMask) || !h.object) return false;
    hit = Hit{h.object, h.collider, h.point};
    return true;
}

bool linecast(engine::World& w, Vec3 from, Vec3 to, Hit& hit, uint32_t layerMask) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p) return false;
    engine::RaycastHit h;
    if (!p->linecast(from, to, h, layerMask) || !h.object) return false;
    hit = Hit{h.object, h.collider, h.point};
    return true;
}

engine::Collider* firstCollider(const GameObject* o) {
    if (!o) return nullptr;
    // Goes in component order and matches any class derived from Collider. Destroyed ones still in
    // the list are skipped, but disabled ones can be returned.
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get()); col && !col->destroyed()) return col;
    return nullptr;
}

void setColliderEnabled(engine::Collider* c, bool on) {
    if (c) c->setEnabled(on);
}

void rigidbodySetKinematic(GameObject* o, bool kinematic) {
    if (auto* r = comp<engine::RigidBody>(o)) r->setKinematic(kinematic);
}

void ignoreCollisions(engine::World& w, engine::Collider* a, GameObject* other) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p || !a || !other) return;
    // Pairs the one collider a with those other has at this moment; a collider added to it later
    // needs another call.
    for (auto* c : other->getComponents<engine::Collider>()) p->ignoreCollision(a, c, true);
}

// ---- other Parts' components
engine::Component* component(const GameObject* o, std::string_view className) {
    return o ? o->getComponent(className) : nullptr;
}

bool call(const GameObject* o, std::string_view className, std::string_view method) {
    engine::Component* c = component(o, className);
    // False can mean a missing component as well as a call that itself reported false.
    return c && c->call(method);
}

bool getBool(const GameObject* o, std::string_view className, std::string_view field, bool fallback) {
    engine::Component* c = component(o, className);
    if (!c || !c->classInfo()) return fallback;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    if (!f) return fallback;
    nlohmann::json j = f->write(c);
    // The field is read through its JSON form, and only a real boolean is accepted: a numeric
    // field holding 1 yields the fallback, not true.
    return j.is_boolean() ? j.get<bool>() : fallback;
}

namespace {
bool setJson(const GameObject* o, std::string_view className, std::string_view field, const nlohmann::json& v) {
    engine::Component* c = component(o, className);
    if (!c || !c->classInfo()) return false;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    if (!f) return false;
    engine::LoadContext ctx;
    // The context gives the field reader the component's own world to work in.
    ctx.world = &c->world();
    // Success needs both a true return and an empty error list, since the reader can report
    // problems through either.
    return f->read(c, v, ctx) && ctx.errors.empty();
}
}  // namespace

bool setBool(const GameObject* o, std::string_view className, std::string_view field, bool v) {
    return setJson(o, className, field, v);
}
bool setFloat(const GameObject* o, std::string_view className, std::string_view field, float v) {
    // JSON holds floating-point numbers as double, so 0.1f travels as about 0.100000001.
    return setJson(o, className, field, v);
}

}  // namespace game::io
