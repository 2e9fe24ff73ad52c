/*
 * Implements the bound handles Clips, Source and Agent, and free helpers for sound, rays, objects,
 * canvas elements and cameras. A handle looks its component up once in bind and keeps a Ref; its
 * methods then go through get and test the pointer before use. The world helpers instead ask the
 * World for the physics, audio or render system at each call, so they need no binding. Where a
 * part or system is absent, commands do nothing and queries return a fixed fallback.
 */
#include "game/common/parts.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/elements.h"

namespace game {

namespace {
// A null object gives null here, so binding one resets the handle with nullptr instead of failing.
template <class T>
T* part(const engine::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

// ---- clips
void Clips::bind(engine::GameObject* o) { anim_.reset(part<engine::Animation>(o)); }
// The methods below fetch this pointer afresh on each call; a caller should do the same rather
// than store it, since the component can go away between calls.
engine::Animation* Clips::get() const { return anim_.get(); }

void Clips::play(std::string_view clip) const {
    if (auto* a = get()) a->play(std::string(clip));
}
void Clips::crossFade(std::string_view clip) const {
    auto* a = get();
    // Only a clip that has a state is faded to; play makes no such check.
    if (a && a->state(std::string(clip))) a->crossFade(std::string(clip));
}
void Clips::stop(std::string_view clip) const {
    if (auto* a = get()) a->stop(std::string(clip));
}
bool Clips::isPlaying(std::string_view clip) const {
    auto* a = get();
    return a && a->isPlaying(std::string(clip));
}
void Clips::setSpeed(std::string_view clip, float speed) const {
    if (auto* a = get()) a->setSpeed(std::string(clip), speed);
}
float Clips::speed(std::string_view clip) const {
    auto* a = get();
    const engine::AnimationState* s = a ? a->state(std::string(clip)) : nullptr;
    return s ? s->speed : 1;
}

// ---- audio source
void Source::bind(engine::GameObject* o) { source_.reset(part<engine::AudioSource>(o)); }
engine::AudioSource* Source::get() const { return source_.get(); }

float Source::volume() const {
    auto* s = get();
    return s ? s->volume() : 0;
}
void Source::setVolume(float v) const {
    // The volume is passed on as given: fader::set clamps it to 0 to 1 before it calls this.
    if (auto* s = get()) s->setVolume(v);
}
void Source::play() const {
    if (auto* s = get()) s->play();
}
void Source::stop() const {
    if (auto* s = get()) s->stop();
}
bool Source::isPlaying() const {
    auto* s = get();
    return s && s->isPlaying();
}
void Source::setClip(const SoundClip& clip) const {
    // An unset clip is stored too, unlike in playOneShot, which drops it.
    if (auto* s = get()) s->clip = clip;
}
void Source::setLoop(bool loop) const {
    if (auto* s = get()) s->loop = loop;
}
void Source::playOneShot(const SoundClip& clip) const {
    auto* s = get();
    if (s && clip) s->playOneShot(clip);
}

// ---- agent
void Agent::bind(engine::GameObject* o) { agent_.reset(part<engine::NavMeshAgent>(o)); }
engine::NavMeshAgent* Agent::get() const { return agent_.get(); }

void Agent::setSpeed(float s) const {
    // Written whether or not the agent is enabled, while setDestination needs it active.
    if (auto* a = get()) a->speed = s;
}
float Agent::speed() const {
    auto* a = get();
    return a ? a->speed : 0;
}
void Agent::setStoppingDistance(float d) const {
    if (auto* a = get()) a->stoppingDistance = d;
}
float Agent::stoppingDistance() const {
    auto* a = get();
    return a ? a->stoppingDistance : 0;
}
void Agent::setDestination(engine::Vec3 p) const {
    auto* a = get();
    if (a && a->isActiveAndEnabled()) a->setDestination(p);
}
engine::Vec3 Agent::velocity() const {
    auto* a = get();
    return a ? a->velocity() : engine::Vec3(0);
}
bool Agent::onMesh() const {
    auto* a = get();
    return a && a->isOnNavMesh();
}

// ---- sound
void playAt(engine::World& w, const SoundClip& clip, engine::Vec3 p) {
    if (clip) engine::playClipAtPoint(w, clip, p);
}
void pauseAllSound(engine::World& w, bool paused) {
    if (auto* a = w.system<engine::Audio>()) a->setPaused(paused);
}

// ---- rays
bool raycast(engine::World& w, engine::Vec3 origin, engine::Vec3 dir, float maxDistance, Hit& hit, uint32_t layerMask) {
    auto* p = w.system<engine::PhysicsWorld>();
    engine::RaycastHit h;
    // A hit without an object counts as a miss. The caller's hit is written only on success, so
    // after false it still holds its earlier contents; test the result before reading it.
    if (!p || !p->raycast(origin, dir, h, maxDistance, layerMask) || !h.object) return false;
    hit = Hit{h.object, h.collider, h.point};
    return true;
}
bool linecast(engine::World& w, engine::Vec3 from, engine::Vec3 to, Hit& hit, uint32_t layerMask) {
    auto* p = w.system<engine::PhysicsWorld>();
    engine::RaycastHit h;
    // Keeps the same contract as raycast, but the two end points set the length, so no direction
    // or distance is passed.
    if (!p || !p->linecast(from, to, h, layerMask) || !h.object) return false;
    hit = Hit{h.object, h.collider, h.point};
    return true;
}
engine::Vec3 gravity(engine::World& w) {
    if (auto* p = w.system<engine::PhysicsWorld>()) return p->gravity();
    return engine::Vec3(0, -9.81f, 0);
}

engine::RenderSettings* renderSettings(engine::World& w) {
    auto* r = w.system<engine::RenderSystem>();
    // This points at the render system's own settings: a write through it changes them directly,
    // and the caller must not free it.
    return r ? &r->settings() : nullptr;
}

// ---- objects
engine::Collider* firstCollider(const engine::GameObject* o) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get()); col && !col->destroyed()) return col;
    return nullptr;
}
void ignoreCollisions(engine::World& w, engine::Collider* a, engine::GameObject* other) {
    auto* p = w.system<engine::PhysicsWorld>();
    if (!p || !a || !other) return;
    // Covers the colliders present at this moment; one added to the other object later needs
    // another call.
    for (auto* c : other->getComponents<engine::Collider>()) p->ignoreCollision(a, c, true);
}
void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->setActive(on);
}

bool activeSelf(const engine::Ref<engine::GameObject>& o) {
    auto* g = o.get();
    // This is the object's own switch, not whether its parents are on too. An empty reference also
    // reads as false.
    return g && g->activeSelf();
}
void placeAt(engine::GameObject* o, const engine::Ref<engine::Transform>& at) {
    auto* t = at.get();
    // Both are needed, otherwise the object stays where it is. The pose is copied once, so the
    // object does not follow the point afterwards.
    if (!o || !t) return;
    o->transform().setPosition(t->position());
    o->transform().setRotation(t->rotation());
}

// ---- images
void setAlpha(const engine::Ref<engine::Image>& img, float alpha) {
    auto* i = img.get();
    if (!i) return;
    i->setAlpha(alpha);
    // Each child label is set to the same alpha, not scaled by it: a label at 0.8 under an image
    // set to 0.25 becomes 0.25. Images on the children are left alone.
    for (engine::GameObject* child : i->gameObject().children())
        for (auto* t : child->getComponents<engine::Text>()) t->setAlpha(alpha);
}
float alphaOf(const engine::Ref<engine::Image>& img) {
    auto* i = img.get();
    return i ? i->alpha() : 0.0f;
}
void fadeAlpha(const engine::Ref<engine::Image>& img, float target, float seconds) {
    // Acts on the image alone and does not visit the child labels as setAlpha does.
    if (auto* i = img.get()) i->crossFadeAlpha(target, seconds);
}
void setImageEnabled(const engine::Ref<engine::Image>& img, bool on) {
    if (auto* i = img.get()) i->setEnabled(on);
}

// ---- canvas texts and toggles
void shapeText(const engine::Ref<engine::Text>& t) {
    if (auto* text = t.get()) text->shapeText();
}

void setOn(const engine::Ref<engine::Toggle>& t, bool on) {
    if (auto* toggle = t.get()) toggle->setIsOn(on);
}

void setInteractable(const engine::Ref<engine::Toggle>& t, bool on) {
    // Changes only whether the toggle can be used; its on or off state is left to setOn.
    if (auto* toggle = t.get()) toggle->interactable = on;
}

// ---- cameras
void setFieldOfView(engine::GameObject* o, float degrees) {
    if (auto* c = part<engine::Camera>(o)) c->fieldOfView = degrees;
}
float fieldOfView(const engine::GameObject* o, float fallback) {
    auto* c = part<engine::Camera>(o);
    // The caller picks the answer for a missing camera: with a fallback of 60, an object without
    // one gives 60.
    return c ? c->fieldOfView : fallback;
}
void setFarClip(engine::GameObject* o, float metres) {
    if (auto* c = part<engine::Camera>(o)) c->farClip = metres;
}

}  // namespace game
