#pragma once
// The calls Hexla, her eye, her sounds, the noise props and the house music make into engine
// modules (navigation agent, legacy clips, audio sources, cameras, physics queries) and into the
// components of other subsystems, which they reach by registered class name.
//
// Every call is made on an object and skipped when the object, or the engine component or the
// game component it needs, is not there: a reference the scene left empty, a module that is not
// part of the build, a Part whose component is not on the object. Nothing here throws.

#include "game/common/clip_calls.h"
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/registry.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class Component;
class GameObject;
class World;
class Collider;
}  // namespace engine

namespace game::io {

// A sound clip named in the scene; an unset one plays nothing.
using Sound = engine::AssetRef<engine::AudioClip>;
inline bool isSet(const Sound& s) { return static_cast<bool>(s); }
using SoundList = std::vector<Sound>;

// ---- navigation agent on the object
bool hasAgent(const engine::GameObject* o);
void agentSetSpeed(engine::GameObject* o, float speed);
float agentSpeed(const engine::GameObject* o);
void agentSetStoppingDistance(engine::GameObject* o, float d);
float agentStoppingDistance(const engine::GameObject* o);
void agentSetDestination(engine::GameObject* o, engine::Vec3 p);
engine::Vec3 agentVelocity(const engine::GameObject* o);
bool agentOnMesh(const engine::GameObject* o);

// ---- legacy clips of the object's animation
// Fades to the clip (the default fade); a clip the object lacks does nothing.
using calls::animCrossFade;
using calls::animPlay;
using calls::animIsPlaying;
using calls::animSetSpeed;
using calls::animSpeed;
using calls::audioVolume;
using calls::audioSetVolume;
using calls::audioPlay;
using calls::audioStop;
using calls::audioIsPlaying;
using calls::audioSetClip;
using calls::audioPlayOneShot;
// Plays the clip; a clip already playing continues.

// ---- the object's audio source
// Clamped to [0, 1] by the source.
void audioSetLoop(engine::GameObject* o, bool loop);
// A free-standing one-off sound at a point, full volume.
void playAtPoint(engine::World& w, const Sound& clip, engine::Vec3 p);
// Pauses or resumes every sound of the world.
void audioPauseAll(engine::World& w, bool paused);

// ---- the object's camera
// Viewport coordinates of a world point (x, y across the view in 0..1, z the depth in front);
// false when the object has no camera.
bool worldToViewport(const engine::GameObject* cameraObject, engine::Vec3 p, engine::Vec3& out);

// ---- physics
struct Hit {
    engine::GameObject* object = nullptr;  // the hit collider's own object
    engine::Collider* collider = nullptr;
    engine::Vec3 point{0};
};
// Nearest hit (no triggers); false without a hit or without physics.
bool raycast(engine::World& w, engine::Vec3 origin, engine::Vec3 dir, float maxDistance, Hit& hit,
             uint32_t layerMask = 0xffffffffu);
bool linecast(engine::World& w, engine::Vec3 from, engine::Vec3 to, Hit& hit, uint32_t layerMask = 0xffffffffu);
// The object's first collider, on or off.
engine::Collider* firstCollider(const engine::GameObject* o);
void setColliderEnabled(engine::Collider* c, bool on);
void rigidbodySetKinematic(engine::GameObject* o, bool kinematic);
// Ignores collisions between a collider and the colliders of another object (the player's
// character controller among them).
void ignoreCollisions(engine::World& w, engine::Collider* a, engine::GameObject* other);

// ---- components of other Parts, by registered class name
engine::Component* component(const engine::GameObject* o, std::string_view className);
// Calls a registered method; false when the component or the method is absent.
bool call(const engine::GameObject* o, std::string_view className, std::string_view method);
// Reads and writes registered bool and float fields; a missing one reads as `fallback`.
bool getBool(const engine::GameObject* o, std::string_view className, std::string_view field, bool fallback = false);
bool setBool(const engine::GameObject* o, std::string_view className, std::string_view field, bool v);
bool setFloat(const engine::GameObject* o, std::string_view className, std::string_view field, float v);

}  // namespace game::io
