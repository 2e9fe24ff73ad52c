#pragma once
// Typed handles on the engine parts of an object that game components drive: its legacy clips,
// its audio source and its navigation agent, plus the sound and ray queries of the world. A
// component binds them once in start() and calls them from then on; every call is skipped when
// the object has no such part (a scene that left it out, an object already gone), so a missing
// part never stops the game.
//
// Components of the game reach each other through typed references (`engine::Ref<T>` scene
// fields) and direct calls, never through this file.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/render_assets.h"
#include "engine/scene/registry.h"

namespace engine {
class Animation;
class AudioSource;
class Collider;
class GameObject;
class Image;
class NavMeshAgent;
struct RenderSettings;
class Text;
class Toggle;
class Transform;
class World;
}  // namespace engine

namespace game {

// A sound clip or a sprite named in the scene; an unset one plays or shows nothing.
using SoundClip = engine::AssetRef<engine::AudioClip>;
using SoundList = std::vector<SoundClip>;
using SpriteRef = engine::AssetRef<engine::Texture>;

// The legacy clips of one object.
class Clips {
public:
    Clips() = default;
    explicit Clips(engine::GameObject* o) { bind(o); }
    void bind(engine::GameObject* o);
    engine::Animation* get() const;

    // Plays the clip; one already playing continues. A clip the object lacks does nothing.
    void play(std::string_view clip) const;
    // Fades to the clip over the default fade.
    void crossFade(std::string_view clip) const;
    void stop(std::string_view clip) const;
    bool isPlaying(std::string_view clip) const;
    void setSpeed(std::string_view clip, float speed) const;
    float speed(std::string_view clip) const;  // 1 without the clip

private:
    engine::Ref<engine::Animation> anim_;
};

// The audio source of one object.
class Source {
public:
    Source() = default;
    explicit Source(engine::GameObject* o) { bind(o); }
    void bind(engine::GameObject* o);
    engine::AudioSource* get() const;

    float volume() const;  // 0 without a source
    void setVolume(float v) const;
    void play() const;  // from the start of its clip
    void stop() const;
    bool isPlaying() const;
    // Sets the clip without starting it.
    void setClip(const SoundClip& clip) const;
    void setLoop(bool loop) const;
    // Overlaps what the source plays; an unset clip plays nothing.
    void playOneShot(const SoundClip& clip) const;

private:
    engine::Ref<engine::AudioSource> source_;
};

// The navigation agent of one object.
class Agent {
public:
    void bind(engine::GameObject* o);
    engine::NavMeshAgent* get() const;
    explicit operator bool() const { return get() != nullptr; }

    void setSpeed(float s) const;
    float speed() const;
    void setStoppingDistance(float d) const;
    float stoppingDistance() const;
    // Only while the agent is on and active; a path is computed at once.
    void setDestination(engine::Vec3 p) const;
    engine::Vec3 velocity() const;
    bool onMesh() const;

private:
    engine::Ref<engine::NavMeshAgent> agent_;
};

// A free-standing one-off sound at a point, full volume; an unset clip plays nothing.
void playAt(engine::World& w, const SoundClip& clip, engine::Vec3 p);
// Pauses or resumes every sound of the world.
void pauseAllSound(engine::World& w, bool paused);

// ---- rays (no triggers are hit)
struct Hit {
    engine::GameObject* object = nullptr;  // the hit collider's own object
    engine::Collider* collider = nullptr;
    engine::Vec3 point{0};
};
bool raycast(engine::World& w, engine::Vec3 origin, engine::Vec3 dir, float maxDistance, Hit& hit,
             uint32_t layerMask = 0xffffffffu);
bool linecast(engine::World& w, engine::Vec3 from, engine::Vec3 to, Hit& hit, uint32_t layerMask = 0xffffffffu);
// The world's gravity; the usual -9.81 down without physics.
engine::Vec3 gravity(engine::World& w);
// The world's fog and light settings; nullptr without the render system.
engine::RenderSettings* renderSettings(engine::World& w);

// ---- objects
// The object's first collider, on or off.
engine::Collider* firstCollider(const engine::GameObject* o);
// Ignores collisions between a collider and every collider of another object.
void ignoreCollisions(engine::World& w, engine::Collider* a, engine::GameObject* other);
// Switches an object on or off; an empty reference is skipped.
void setActive(const engine::Ref<engine::GameObject>& o, bool on);

bool activeSelf(const engine::Ref<engine::GameObject>& o);
// Puts an object at a point, turned as the point is.
void placeAt(engine::GameObject* o, const engine::Ref<engine::Transform>& at);

// ---- canvas images
// Writes the opacity, colour kept. A caption is a clear image that holds its label: the labels
// of its children show as much as the image does.
void setAlpha(const engine::Ref<engine::Image>& img, float alpha);
float alphaOf(const engine::Ref<engine::Image>& img);  // 0 without the image
void fadeAlpha(const engine::Ref<engine::Image>& img, float target, float seconds);
void setImageEnabled(const engine::Ref<engine::Image>& img, bool on);

// ---- canvas texts and toggles
// Shapes the label's text (Arabic joined, in visual order) once.
void shapeText(const engine::Ref<engine::Text>& t);
void setOn(const engine::Ref<engine::Toggle>& t, bool on);
void setInteractable(const engine::Ref<engine::Toggle>& t, bool on);

// ---- the camera on an object
void setFieldOfView(engine::GameObject* o, float degrees);
float fieldOfView(const engine::GameObject* o, float fallback);
void setFarClip(engine::GameObject* o, float metres);

// The first component of class T on an object that holds several (the game controller, a
// holder of sounds), or nullptr when the object is gone or lacks it.
template <class T>
T* on(const engine::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}
template <class T>
T* on(const engine::Ref<engine::GameObject>& o) {
    return on<T>(o.get());
}

}  // namespace game
