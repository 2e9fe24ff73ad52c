#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"

namespace engine {

void ParticleSystem::onEnable() {
    if (auto* rs = world().system<RenderSystem>()) rs->addParticleSystem(this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // An emitter switched off takes its particles with it; switched on, it starts afresh.
    playing_ = false;
    particles_.clear();
    if (auto* rs = world().system<RenderSystem>()) rs->removeParticleSystem(this);
}

void ParticleSystem::play() {
    if (!playing_) {
        playTime_ = 0;
        emitCarry_ = 0;
        emit(burst);
    }
    playing_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int n) {
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) spawn();
}

void ParticleSystem::spawn() {
    auto& rnd = world().random();
    float half = std::clamp(spread, 0.0f, 180.0f) * kDeg2Rad;
    float cosT = lerp(1.0f, std::cos(half), rnd.value());
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = rnd.range(0.0f, 2 * kPi);
    Vec3 local{sinT * std::cos(phi), sinT * std::sin(phi), cosT};
    const Transform& t = transform();
    Particle p;
    p.position = t.position();
    p.velocity = t.rotation() * local * speed;
    p.lifetime = std::max(0.0f, lifetime);
    // Spread by the golden angle, so that neighbours in time never look alike; drawn from no
    // random stream, so that showing particles changes no other chance in the game.
    p.rotation = std::fmod(static_cast<float>(spawned_++) * 137.50776f, 360.0f);
    particles_.push_back(p);
}

namespace {
float lifeFraction(const Particle& p) { return p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f; }
}  // namespace

float ParticleSystem::sizeOf(const Particle& p) const {
    return std::max(0.0f, lerp(startSize, endSize, lifeFraction(p)));
}

Color ParticleSystem::colorOf(const Particle& p) const {
    float t = lifeFraction(p);
    Color m = material.get() ? material.get()->color : Color{};
    return {m.r * lerp(startColor.r, endColor.r, t), m.g * lerp(startColor.g, endColor.g, t),
            m.b * lerp(startColor.b, endColor.b, t), m.a * lerp(startColor.a, endColor.a, t)};
}

void ParticleSystem::simulate(float dt, PhysicsWorld* physics, Vec3 gravity) {
    if (playing_) {
        if (emission && rate > 0 && std::isfinite(rate)) {
            emitCarry_ += rate * dt;
            int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            emit(n);
        }
        playTime_ += dt;
        if (!looping && playTime_ >= duration) playing_ = false;
    }
    if (particles_.empty()) return;

    std::vector<Handle> hits;
    uint32_t mask = static_cast<uint32_t>(collidesWith);
    Vec3 g = gravity * gravityModifier;
    for (auto& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += g * dt;
        Vec3 next = p.position + p.velocity * dt;
        RaycastHit hit;
        if (collision && physics && physics->linecast(p.position, next, hit, mask) && hit.object) {
            hits.push_back(hit.object->handle());
            p.age = p.lifetime;  // a particle that hit something is done
            p.position = hit.point;
            continue;
        }
        p.position = next;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());

    // Delivered after the step so that a handler switching the emitter off cannot pull the
    // particle list from under the loop.
    if (hits.empty()) return;
    World& w = world();
    std::vector<std::pair<Component*, Handle>> targets;
    for (auto& c : gameObject().components()) targets.emplace_back(c.get(), c->handle());
    for (Handle h : hits) {
        auto* other = static_cast<GameObject*>(w.resolve(h));
        if (!other) continue;
        for (auto& [c, ch] : targets) {
            // Events reach an active object only; a handler may have switched it off.
            if (!gameObject().activeInHierarchy()) return;
            if (w.resolve(ch) == c && !c->destroyed()) c->onParticleCollision(*other);
        }
    }
}

}  // namespace engine
