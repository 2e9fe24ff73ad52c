/*
 * Holds the bodies of several independent scene components, which share no state. CombineMesh does
 * its work once in start, gathering the active mesh filters below its object and baking them into
 * one mesh. DestroyAfterDelay hands its wait to a routine, while FollowAtOffset and WaterMovement
 * work each frame, the latter computing its texture offsets from the clock alone.
 */
#include "game/house/SceneHelpers.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace game {

namespace {
// Walks the object and its children depth first. An inactive object ends its branch, so hidden
// parts stay out of the merged mesh. The starting object's own filters are collected too.
void collectFilters(engine::GameObject& o, std::vector<engine::MeshFilter*>& out) {
    if (!o.activeInHierarchy()) return;
    for (engine::MeshFilter* f : o.getComponents<engine::MeshFilter>()) out.push_back(f);
    for (engine::GameObject* c : o.children()) collectFilters(*c, out);
}
}  // namespace

void CombineMesh::start() {
    engine::GameObject& self = gameObject();
    auto* own = self.getComponent<engine::MeshFilter>();
    if (!own) return;
    std::vector<engine::MeshFilter*> filters;
    collectFilters(self, filters);

    // The parts are merged in the space the object has once it stands at local (0, 0, 0), so
    // that a turned, scaled or parented object keeps its parts where they stood.
    engine::Transform& t = self.transform();
    engine::Mat4 parentWorld = t.parent() ? t.parent()->localToWorld() : engine::Mat4(1);
    // The object's local position is left out because it is set to 0 below. For an unturned,
    // unscaled object without a parent this is the identity, so a vertex at world x = 3 is stored
    // as 3 and stays there, even if the object stood at x = 2.
    engine::Mat4 after = parentWorld * glm::mat4_cast(t.localRotation()) * glm::scale(engine::Mat4(1), t.localScale());
    engine::Mat4 toAfter = glm::inverse(after);

    auto merged = std::make_shared<engine::Mesh>();
    merged->name = self.name() + " (Combined)";
    struct Part {
        std::shared_ptr<const engine::Mesh> mesh;
        engine::Mat4 toMerged;
    };
    std::vector<Part> parts;
    for (engine::MeshFilter* f : filters) {
        parts.push_back({f->sharedMesh(), toAfter * f->transform().localToWorld()});
        // The object's own filter is in the list as well, so this loop switches off the object
        // itself; the last line of start brings it back.
        f->gameObject().setActive(false);
    }
    for (const Part& p : parts) {
        if (!p.mesh) continue;
        // Indices count from the start of their own mesh, so each part's are shifted by the
        // vertices already merged: after a part with 24 vertices, index 0 of the next becomes 24.
        auto base = static_cast<uint32_t>(merged->vertices.size());
        for (engine::Vec3 v : p.mesh->vertices)
            merged->vertices.push_back(engine::Vec3(p.toMerged * engine::Vec4(v, 1)));
        for (uint32_t i : p.mesh->indices) merged->indices.push_back(base + i);
    }
    own->setSharedMesh(merged);
    if (auto* r = self.getComponent<engine::MeshRenderer>()) r->shape = engine::MeshShape::Mesh;

    t.setLocalPosition({0, 0, 0});
    if (addCollider) {
        auto* collider = self.addComponent<engine::MeshCollider>();
        // The collider takes a plain list of triangle corners without indices, so a vertex shared
        // by several triangles is written once for each use.
        for (uint32_t i : merged->indices) collider->vertices.push_back(merged->vertices[i]);
    }
    // Only the object itself is switched on again; child parts stay off, since their shapes are
    // now in the merged mesh.
    self.setActive(true);
}

void CombineMesh::describe(engine::ClassInfo<CombineMesh>&) {}
void CombineMesh2::describe(engine::ClassInfo<CombineMesh2>&) {}

void DestroyAfterDelay::start() { startRoutine(destroyLater()); }

engine::Routine DestroyAfterDelay::destroyLater() {
    co_await engine::wait(kSeconds);
    world().destroy(&gameObject());
}

void DestroyAfterDelay::describe(engine::ClassInfo<DestroyAfterDelay>&) {}

void FollowAtOffset::start() {
    if (engine::GameObject* target = goFollow.get())
        followOffset = transform().position() - target->transform().position();
}

void FollowAtOffset::update(float dt) {
    engine::GameObject* target = goFollow.get();
    if (!target) return;
    engine::Transform& own = transform();
    own.setPosition(target->transform().position() + followOffset);
    // The turn covers a share of the remaining angle each frame: at speed 3 and dt 0.02 it is 6 %.
    // The clamp keeps a long frame from turning past the target.
    own.setRotation(glm::slerp(own.rotation(), target->transform().rotation(), std::clamp(speed * dt, 0.0f, 1.0f)));
}

void FollowAtOffset::describe(engine::ClassInfo<FollowAtOffset>& c) {
    FIELD(c, followOffset);
    FIELD(c, goFollow);
    FIELD(c, speed);
}

namespace {
// Rises from 0 to length and falls back, with a period of 2 * length: for length 1, t = 1.5 gives
// 1 - |1.5 - 1| = 0.5. fmod keeps the sign of t, hence the correction for negative values.
float pingPong(float t, float length) {
    float m = std::fmod(t, 2 * length);
    if (m < 0) m += 2 * length;
    return length - std::fabs(m - length);
}
float fraction(float x) { return x - std::floor(x); }
}  // namespace

// Both axes move together between 0 and 0.05: the peak comes at t = 5 s and the start is reached
// again at 10 s.
engine::Vec2 WaterMovement::surfaceOffset(float t) {
    float p = 0.05f * pingPong(0.2f * t, 1);
    return {p, p};
}

engine::Vec2 WaterMovement::pipeOffset(float t) { return {fraction(0.2f * t), fraction(1.3f * t)}; }

void WaterMovement::update(float) {
    // Scaled time: the water stands still while the game is paused.
    auto t = static_cast<float>(world().time().time);
    if (auto* r = waterSurface.get()) r->material().mainTextureOffset = surfaceOffset(t);
    if (auto* r = pipeWater.get()) r->material().mainTextureOffset = pipeOffset(t);
}

void WaterMovement::describe(engine::ClassInfo<WaterMovement>& c) {
    FIELD(c, waterSurface);
    FIELD(c, pipeWater);
}

void ParticleHitLog::onParticleCollision(engine::GameObject& other) {
    if (other.compareTag("vas")) log("Hit Hexla");
}

void ParticleHitLog::describe(engine::ClassInfo<ParticleHitLog>&) {}
void InertFogSwitch::describe(engine::ClassInfo<InertFogSwitch>&) {}
void ReferenceSampleComponent1::describe(engine::ClassInfo<ReferenceSampleComponent1>& c) { FIELD(c, go); }
void ReferenceSampleComponent2::describe(engine::ClassInfo<ReferenceSampleComponent2>& c) {
    FIELD(c, go);
    FIELD(c, ref1);
}
void ReferenceSampleTransform::describe(engine::ClassInfo<ReferenceSampleTransform>& c) { FIELD(c, t); }

}  // namespace game
