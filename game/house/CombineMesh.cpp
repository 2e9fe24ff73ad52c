/*
 * Bakes the meshes of a whole object tree into one new mesh during start. The parts are gathered
 * first, then their meshes and matrices are recorded while everything still stands in place, and
 * only then is the object moved and the merged mesh filled.
 */
#include "game/house/CombineMesh.h"

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

namespace {

// Depth first, the object's own filters before its children's. An inactive object ends its branch,
// so hidden parts are left out of the merge.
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
    // The translation is left out because the position is zeroed below. Without a parent, rotation
    // or scale this is the identity, so a vertex at world (4, 0, 0) of an object at (3, 0, 0) is
    // stored as (4, 0, 0) and stays there.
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
        // The list includes the object's own filter, so this switches the object itself off too;
        // the last line of start turns it on again.
        f->gameObject().setActive(false);
    }
    for (const Part& p : parts) {
        if (!p.mesh) continue;
        // Indices count from the part's own first vertex. With 24 vertices already merged, index 2
        // of the next part becomes 26.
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
        // The collider gets one vertex per index, so shared corners are repeated.
        for (uint32_t i : merged->indices) collider->vertices.push_back(merged->vertices[i]);
    }
    self.setActive(true);
}

void CombineMesh::describe(engine::ClassInfo<CombineMesh>&) {}

}  // namespace game
