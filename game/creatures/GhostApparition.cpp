/*
 * Fades two objects' materials on a schedule, then destroys its own object. appear() flips the
 * direction flag between waits and stops the particles, while update() applies the fade each
 * frame; the waits add up to 5 + 4 + 5 + 3 + 4 = 21 s.
 */
#include "game/creatures/GhostApparition.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace game {

namespace {
void addAlpha(const engine::Ref<engine::GameObject>& o, float delta) {
    engine::GameObject* g = o.get();
    if (!g) return;
    for (auto* r : g->getComponents<engine::MeshRenderer>())
        for (int slot = 0; slot < r->materialCount(); ++slot) r->material(slot).color.a += delta;
}
}  // namespace

void GhostApparition::start() { startRoutine(appear()); }

void GhostApparition::update(float dt) {
    if (!OriskaAppear) return;
    // A true fadeUpDown lowers the alpha and false raises it; the sum is not clamped here.
    float delta = kRate * fadeSpeed * dt * (fadeUpDown ? -1.0f : 1.0f);
    addAlpha(oriskaTexture, delta);
    addAlpha(oriskaHairTexture, delta);
}

engine::Routine GhostApparition::appear() {
    OriskaAppear = true;
    co_await engine::wait(5);
    fadeUpDown = true;
    co_await engine::wait(4);
    fadeUpDown = false;
    co_await engine::wait(5);
    fadeUpDown = true;
    co_await engine::wait(3);
    if (engine::GameObject* mist = particleSys.get())
        if (auto* ps = mist->getComponent<engine::ParticleSystem>()) {
            ps->emission = false;
            ps->stop();
        }
    // The 4 s between stopping the particles and destroying the object leave time for those
    // already out, and the fade goes on meanwhile.
    co_await engine::wait(4);
    world().destroy(&gameObject());
}

void GhostApparition::describe(engine::ClassInfo<GhostApparition>& c) {
    FIELD(c, OriskaAppear);
    FIELD(c, fadeUpDown);
    FIELD(c, fadeSpeed);
    FIELD(c, oriskaTexture);
    FIELD(c, oriskaHairTexture);
    FIELD(c, particleSys);
    METHOD(c, appear);
}

}  // namespace game
