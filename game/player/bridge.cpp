#include "game/player/bridge.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

// The character controller, clip, audio and canvas modules are still landing; until each one
// is installed its calls here do nothing and report the component's resting state.

namespace game::bridge {

using engine::GameObject;
using engine::Vec3;

bool ccMove(GameObject*, Vec3) { return false; }
bool ccIsGrounded(const GameObject*) { return true; }
Vec3 ccVelocity(const GameObject*) { return Vec3(0); }
float ccHeight(const GameObject*) { return 0; }
void ccSetHeight(GameObject*, float) {}

Vec3 gravity(engine::World& w) {
    if (auto* p = w.system<engine::PhysicsWorld>()) return p->gravity();
    return Vec3(0, -9.81f, 0);
}

bool raycastTag(engine::World& w, Vec3 origin, Vec3 direction, float maxDistance, std::string& tag) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p) return false;
    engine::RaycastHit hit;
    if (!p->raycast(origin, direction, hit, maxDistance) || !hit.object) return false;
    tag = hit.object->tag();
    return true;
}

void animPlay(GameObject*, std::string_view) {}
void animStop(GameObject*, std::string_view) {}
bool animIsPlaying(const GameObject*, std::string_view) { return false; }
void animSetSpeed(GameObject*, std::string_view, float) {}
float animSpeed(const GameObject*, std::string_view) { return 1; }

void audioStop(GameObject*) {}
void audioPlayOneShot(GameObject*, const SoundClip&) {}
void audioSetClip(GameObject*, const SoundClip&) {}
void audioPlay(GameObject*) {}
float audioVolume(const GameObject*) { return 1; }
void audioSetVolume(GameObject*, float) {}
void playClipAtPoint(engine::World&, const SoundClip&, Vec3) {}

float imageAlpha(const GameObject*) { return 1; }
void imageSetAlpha(GameObject*, float) {}
bool imageHasSprite(const GameObject*) { return false; }
void imageSetSprite(GameObject*, const SpriteRef&) {}
SpriteRef imageSprite(const GameObject*) { return {}; }
void buttonAddClickListener(GameObject*, std::function<void()>) {}

void rigidbodySetKinematic(GameObject*, bool) {}

bool setField(engine::Component* c, std::string_view field, const nlohmann::json& value) {
    if (!c || !c->classInfo()) return false;
    const engine::FieldInfo* f = c->classInfo()->field(field);
    if (!f) return false;
    engine::LoadContext ctx;
    ctx.world = &c->world();
    return f->read(c, value, ctx) && ctx.errors.empty();
}

engine::Component* componentByName(const GameObject* o, std::string_view className) {
    return o ? o->getComponent(className) : nullptr;
}

}  // namespace game::bridge
