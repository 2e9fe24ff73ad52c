#pragma once
// The few calls the player and the sound holders make into engine components (character
// controller, clips, audio sources, canvas images and buttons, rigid bodies). They go through
// here so that each game component reads as its behaviour and so that every call on an object
// without the needed engine component (a scene that left it out, an object already gone) is
// skipped, never a crash.

#include "game/common/clip_calls.h"
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/scene/registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/render_assets.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace game {

// A sound clip or a sprite named in the scene; unset plays or shows nothing.
using SoundClip = engine::AssetRef<engine::AudioClip>;
using SpriteRef = engine::AssetRef<engine::Texture>;

namespace bridge {
// True when the scene set the clip (or sprite).
template <class T>
bool isSet(const engine::AssetRef<T>& a) {
    return static_cast<bool>(a);
}
}  // namespace bridge

namespace bridge {

// ---- character controller
// Moves the object's character controller; false when it has none.
bool ccMove(engine::GameObject* o, engine::Vec3 displacement);
bool ccIsGrounded(const engine::GameObject* o);
engine::Vec3 ccVelocity(const engine::GameObject* o);
float ccHeight(const engine::GameObject* o);
void ccSetHeight(engine::GameObject* o, float height);

// ---- physics queries
engine::Vec3 gravity(engine::World& w);
// The tag of the nearest collider hit, or false for no hit (triggers are not hit).
bool raycastTag(engine::World& w, engine::Vec3 origin, engine::Vec3 direction, float maxDistance, std::string& tag);

// ---- legacy clips of an object's animation
using calls::animPlay;
using calls::animStop;
using calls::animIsPlaying;
using calls::animSetSpeed;
using calls::animSpeed;
using calls::audioStop;
using calls::audioPlayOneShot;
using calls::audioSetClip;
using calls::audioPlay;
using calls::audioVolume;
using calls::audioSetVolume;

// ---- the object's audio source
// Sets the source's clip without starting it.
// Starts the source from the beginning of its clip.
// A free-standing one-off sound at a world position.
void playClipAtPoint(engine::World& w, const SoundClip& clip, engine::Vec3 position);

// ---- canvas image and button
float imageAlpha(const engine::GameObject* o);
// Writes the opacity, colour kept.
void imageSetAlpha(engine::GameObject* o, float alpha);
bool imageHasSprite(const engine::GameObject* o);
void imageSetSprite(engine::GameObject* o, const SpriteRef& sprite);
SpriteRef imageSprite(const engine::GameObject* o);
// A click listener that lives as long as `owner`.
void buttonAddClickListener(engine::GameObject* o, engine::Component& owner, std::function<void()> fn);

// ---- rigid body
void rigidbodySetKinematic(engine::GameObject* o, bool kinematic);

// ---- components of other Parts, reached by their registered class name
// Writes a registered field of a component; false when the component is absent or has no such
// field (the write is then skipped).
bool setField(engine::Component* c, std::string_view field, const nlohmann::json& value);
// The component of a registered class on an object, or nullptr.
engine::Component* componentByName(const engine::GameObject* o, std::string_view className);

}  // namespace bridge
}  // namespace game
