/*
 * Wraps calls into engine components so that a null object or a missing component gives a neutral
 * result. The component wrappers find their target through comp, then act on it or fall back,
 * while gravity and raycastTag ask the world for its physics system in the same manner. The plain
 * setters skip silently; ccMove and setField tell the caller whether the call went through.
 */
#include "game/player/bridge.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game::bridge {

using engine::GameObject;
using engine::Vec3;

namespace {
template <class T>
T* comp(const GameObject* o) {
    // Accepts null, so the wrappers below need to test just the component pointer, which covers
    // both a null object and an absent component.
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

bool ccMove(GameObject* o, Vec3 d) {
    auto* cc = comp<engine::CharacterController>(o);
    if (!cc) return false;
    cc->move(d);
    return true;
}
bool ccIsGrounded(const GameObject* o) {
    auto* cc = comp<engine::CharacterController>(o);
    // Without a controller the object counts as grounded, so a caller does not take it for
    // falling.
    return cc ? cc->isGrounded() : true;
}
Vec3 ccVelocity(const GameObject* o) {
    auto* cc = comp<engine::CharacterController>(o);
    return cc ? cc->velocity() : Vec3(0);
}
float ccHeight(const GameObject* o) {
    auto* cc = comp<engine::CharacterController>(o);
    return cc ? cc->height : 0;
}
void ccSetHeight(GameObject* o, float height) {
    if (auto* cc = comp<engine::CharacterController>(o)) cc->height = height;
}
void rigidbodySetKinematic(GameObject* o, bool kinematic) {
    if (auto* r = comp<engine::RigidBody>(o)) r->setKinematic(kinematic);
}

Vec3 gravity(engine::World& w) {
    if (auto* p = w.system<engine::PhysicsWorld>()) return p->gravity();
    // Without a physics system callers still get a downward pull of 9.81 along y rather than
    // weightlessness.
    return Vec3(0, -9.81f, 0);
}

bool raycastTag(engine::World& w, Vec3 origin, Vec3 direction, float maxDistance, std::string& tag) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p) return false;
    engine::RaycastHit hit;
    // A hit that carries no object counts as a miss. The caller's tag is written after this test,
    // so it keeps its old value whenever the result is false.
    if (!p->raycast(origin, direction, hit, maxDistance) || !hit.object) return false;
    tag = hit.object->tag();
    return true;
}


void playClipAtPoint(engine::World& w, const SoundClip& clip, Vec3 position) {
    // An unset clip is dropped here, before the engine is asked to play it.
    if (clip) engine::playClipAtPoint(w, clip, position);
}

float imageAlpha(const GameObject* o) {
    auto* i = comp<engine::Image>(o);
    // A missing image reads the same as a fully transparent one, so an alpha of 0 does not prove
    // that an image exists.
    return i ? i->alpha() : 0;
}
void imageSetAlpha(GameObject* o, float alpha) {
    if (auto* i = comp<engine::Image>(o)) i->setAlpha(alpha);
}
bool imageHasSprite(const GameObject* o) {
    auto* i = comp<engine::Image>(o);
    return i && i->hasSprite();
}
void imageSetSprite(GameObject* o, const SpriteRef& sprite) {
    if (auto* i = comp<engine::Image>(o)) i->sprite = sprite;
}
SpriteRef imageSprite(const GameObject* o) {
    auto* i = comp<engine::Image>(o);
    return i ? i->sprite : SpriteRef{};
}
void buttonAddClickListener(GameObject* o, engine::Component& owner, std::function<void()> fn) {
    if (auto* b = comp<engine::Button>(o)) b->onClick.add(owner, std::move(fn));
}

bool setField(engine::Component* c, std::string_view field, const nlohmann::json& value) {
    if (!c || !c->classInfo()) return false;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    if (!f) return false;
    engine::LoadContext ctx;
    ctx.world = &c->world();
    // The left side runs first, so ctx.errors is tested after read has had the context. The write
    // counts as done when read returns true and has left no error there.
    return f->read(c, value, ctx) && ctx.errors.empty();
}

engine::Component* componentByName(const GameObject* o, std::string_view className) {
    return o ? o->getComponent(className) : nullptr;
}

}  // namespace game::bridge
