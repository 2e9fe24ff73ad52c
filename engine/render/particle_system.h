#pragma once
// Particle systems: an emitter on an object that sends particles along its forward axis within a
// cone. Particles live in world space and move in the fixed step (ballistic, with an optional
// share of gravity). With collision on, the first collider a particle's path meets raises
// onParticleCollision(object hit) on every component of the emitter's object, once for that
// particle, which then dies.
//
// How they look: each particle is a sprite facing the camera, drawn with `material` (its texture,
// its colour, and its shader: "Particles/Additive" adds light, as a flash or a glow does; any other
// blends by alpha, as smoke, steam and blood do). Over a particle's life its size goes from
// `startSize` to `endSize` and its colour (times the material's) from `startColor` to `endColor`,
// so an `endColor` with alpha 0 fades it out. Headless the same values are there to read.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_assets.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

class PhysicsWorld;

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float rotation = 0;  // the sprite's turn on screen, degrees: a different one for each particle
};

class ParticleSystem : public Component {
public:
    static void describe(ClassInfo<ParticleSystem>& c);
    bool playOnAwake = true;  // plays at each activation
    bool looping = true;
    float duration = 5;    // seconds of emission per play when not looping
    bool emission = true;  // emits `rate` per second while playing
    float rate = 10;
    float speed = 5;
    float lifetime = 5;
    float spread = 25;  // half-angle of the emission cone, degrees
    int maxParticles = 1000;
    float gravityModifier = 0;
    bool collision = false;
    int collidesWith = -1;  // layer mask; -1 is every layer
    int burst = 0;          // particles emitted at once at each play (a muzzle flash, a splash)
    AssetRef<Material> material;
    float startSize = 0.25f, endSize = 0.25f;  // metres across
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

    // What a particle looks like now, from its age: its size in metres and its colour (the
    // material's colour times the colour over its life).
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    void play();
    // Stops emitting; particles in flight live out their lifetime unless `clear`.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Emits n particles now, playing or not (up to maxParticles).
    void emit(int n);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // One fixed step: emission, motion, collisions. Driven by the render module.
    void simulate(float dt, PhysicsWorld* physics, Vec3 gravity);

    void onEnable() override;
    void onDisable() override;

private:
    void spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitCarry_ = 0;
    uint32_t spawned_ = 0;
};

}  // namespace engine
