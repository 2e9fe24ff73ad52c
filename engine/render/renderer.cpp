/*
 * Supplies the geometry and materials that renderers draw with, and merges the renderers under an
 * object into one. Primitive meshes are built once and shared by all renderers. A material is
 * looked up in the renderer's own instance first, then in its shared slot, then in a common
 * default; the instance appears on the first call to material. combineChildren builds on both
 * parts: it gathers each renderer's drawn mesh, groups the triangles by shared material and leaves
 * renderers with instances alone.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// One constant object for the whole program, so references to it stay valid and nobody can change
// it for others.
const Material& defaultMaterial() {
    static const Material m{};
    return m;
}

std::shared_ptr<Mesh> makeBox() {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    // The bits of `i` choose the sides: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
    // is (0.5, -0.5, 0.5). The index table below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Two triangles per face, wound outward.
    const uint32_t f[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                          2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    m->indices.assign(std::begin(f), std::end(f));
    return m;
}

// A latitude-longitude sphere of radius 0.5; `stretch` moves the upper half up and the lower
// half down to make a capsule.
std::shared_ptr<Mesh> makeRound(const char* name, float stretch) {
    // Gives 9 rows of 13 vertices, 117 in all. The last column repeats the position of the first,
    // so the index loop can close the seam without wrapping around.
    constexpr int kRings = 8, kSegments = 12;
    auto m = std::make_shared<Mesh>();
    m->name = name;
    for (int r = 0; r <= kRings; ++r) {
        float phi = kPi * static_cast<float>(r) / kRings;
        float y = 0.5f * std::cos(phi);
        float rad = 0.5f * std::sin(phi);
        // The middle row stays at y = 0 while the rows above and below move apart. With a stretch
        // of 0.5 the poles go from 0.5 and -0.5 to 1 and -1, a capsule 2 high.
        float shift = r < kRings / 2 ? stretch : (r > kRings / 2 ? -stretch : 0.0f);
        for (int s = 0; s <= kSegments; ++s) {
            float th = 2 * kPi * static_cast<float>(s) / kSegments;
            m->vertices.push_back({rad * std::sin(th), y + shift, rad * std::cos(th)});
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // `a` lies in row r and `b` straight below it, one row of 13 further on: r = 1, s = 0
            // gives a = 13, b = 26. The order a, b, a + 1 faces outward.
            uint32_t a = static_cast<uint32_t>(r * (kSegments + 1) + s), b = a + kSegments + 1;
            m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return m;
}

std::shared_ptr<Mesh> makePlane() {
    auto m = std::make_shared<Mesh>();
    m->name = "plane";
    m->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}};
    // Wound so that the normal points up along y; there are no triangles facing down.
    m->indices = {0, 2, 3, 0, 3, 1};
    return m;
}

}  // namespace

// A value outside the enum gives "box". The cast to an unsigned type makes a negative value large,
// so one comparison covers both ends.
const char* meshShapeName(MeshShape s) {
    const auto& names = EnumNames<MeshShape>::names;
    auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "box";
}

std::shared_ptr<const Mesh> primitiveMesh(MeshShape s) {
    // Built once; they are never written.
    static const std::array<std::shared_ptr<const Mesh>, 4> prims = {makeBox(), makeRound("sphere", 0),
                                                                     makeRound("capsule", 0.5f), makePlane()};
    // The array order above has to match these indices. MeshShape::Mesh has no primitive; its
    // geometry comes from a MeshFilter, through drawnMesh.
    switch (s) {
        case MeshShape::Box:
            return prims[0];
        case MeshShape::Sphere:
            return prims[1];
        case MeshShape::Capsule:
            return prims[2];
        case MeshShape::Plane:
            return prims[3];
        case MeshShape::Mesh:
            return nullptr;
    }
    return nullptr;
}

// ---------------------------------------------------------------- MeshFilter

std::shared_ptr<const Mesh> MeshFilter::sharedMesh() const { return mesh.asset; }

// An empty name takes over the mesh's own name. That is read through mesh.asset because `m` has
// already been moved from. A null mesh without a name clears both.
void MeshFilter::setSharedMesh(std::shared_ptr<const Mesh> m, std::string name) {
    mesh.asset = std::move(m);
    mesh.name = name.empty() && mesh.asset ? mesh.asset->name : std::move(name);
}

// ---------------------------------------------------------------- MeshRenderer

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() const {
    if (shape != MeshShape::Mesh) return primitiveMesh(shape);
    auto* f = gameObject().getComponent<MeshFilter>();
    return f ? f->sharedMesh() : nullptr;
}

int MeshRenderer::materialCount() const { return std::max<int>(1, static_cast<int>(materials.size())); }

// With three materials, slot 7 becomes 2 and slot -1 becomes 0. materialCount is at least 1, which
// keeps the upper bound from falling below the lower one.
int MeshRenderer::clampSlot(int slot) const { return std::clamp(slot, 0, materialCount() - 1); }

// The default material stands in both for an empty list and for a slot whose asset is not set.
const Material& MeshRenderer::sharedMaterial(int slot) const {
    slot = clampSlot(slot);
    if (slot < static_cast<int>(materials.size()) && materials[static_cast<size_t>(slot)].asset)
        return *materials[static_cast<size_t>(slot)].asset;
    return defaultMaterial();
}

const Material& MeshRenderer::currentMaterial(int slot) const {
    slot = clampSlot(slot);
    // instances_ grows only as far as the highest slot written, so it can be shorter than
    // materials.
    if (slot < static_cast<int>(instances_.size()) && instances_[static_cast<size_t>(slot)])
        return *instances_[static_cast<size_t>(slot)];
    return sharedMaterial(slot);
}

// Copies the shared material on the first call, so later writes do not reach other renderers.
// Don't hold the reference for long: growing instances_ for a higher slot or replacing this slot's
// shared material ends its validity.
Material& MeshRenderer::material(int slot) {
    slot = clampSlot(slot);
    if (static_cast<int>(instances_.size()) <= slot) instances_.resize(static_cast<size_t>(slot) + 1);
    auto& inst = instances_[static_cast<size_t>(slot)];
    if (!inst) {
        inst = sharedMaterial(slot);
        inst->name += " (Instance)";
    }
    return *inst;
}

bool MeshRenderer::hasMaterialInstance(int slot) const {
    slot = clampSlot(slot);
    return slot < static_cast<int>(instances_.size()) && instances_[static_cast<size_t>(slot)].has_value();
}

// Unlike the readers, this ignores an out-of-range slot instead of clamping it, and it can add
// slots. Setting slot 2 on an empty list makes three, with 0 and 1 drawing the default material.
// The instance is dropped because currentMaterial would otherwise keep preferring it.
void MeshRenderer::setSharedMaterial(int slot, AssetRef<Material> m) {
    if (slot < 0 || slot > 63) return;
    if (static_cast<int>(materials.size()) <= slot) materials.resize(static_cast<size_t>(slot) + 1);
    materials[static_cast<size_t>(slot)] = std::move(m);
    if (slot < static_cast<int>(instances_.size())) instances_[static_cast<size_t>(slot)].reset();
}

// Gives every slot its own instance, so combineChildren will then leave this renderer out.
void MeshRenderer::setRenderQueue(int q) {
    for (int i = 0; i < materialCount(); ++i) material(i).renderQueue = q;
}

// ---------------------------------------------------------------- merging

int combineChildren(GameObject& parent) {
    MeshRenderer* own = parent.getComponent<MeshRenderer>();
    auto hasInstance = [](MeshRenderer* r) {
        for (int i = 0; i < r->materialCount(); ++i)
            if (r->hasMaterialInstance(i)) return true;
        return false;
    };
    if (own && hasInstance(own)) {
        // Its own material would be lost under the merged mesh.
        parent.world().log().write("combineChildren: " + parent.path() +
                                   " has its own material instance; nothing merged");
        return 0;
    }

    struct Group {
        const Material* key;
        AssetRef<Material> ref;
        std::vector<uint32_t> indices;
    };
    std::vector<Group> groups;
    // Groups are matched by asset pointer, so slots without an asset share one group. The returned
    // reference holds only until the next call, which may grow the list.
    auto groupFor = [&](MeshRenderer* r, int slot) -> Group& {
        slot = std::clamp(slot, 0, r->materialCount() - 1);
        AssetRef<Material> ref = slot < static_cast<int>(r->materials.size()) ? r->materials[static_cast<size_t>(slot)]
                                                                              : AssetRef<Material>{};
        const Material* key = ref.asset.get();
        for (auto& g : groups)
            if (g.key == key) return g;
        groups.push_back({key, ref, {}});
        return groups.back();
    };

    auto merged = std::make_shared<Mesh>();
    merged->name = parent.name() + " (Combined)";
    // Merged vertices are stored in the parent's local space. For an unrotated, unscaled child at
    // (2, 0, 0), the vertex (0.5, 0, 0) becomes (2.5, 0, 0).
    Mat4 toParent = parent.transform().worldToLocal();
    std::vector<MeshRenderer*> used;
    for (MeshRenderer* r : parent.getComponentsInChildren<MeshRenderer>()) {
        if (!r->enabled() || hasInstance(r)) continue;
        auto mesh = r->drawnMesh();
        if (!mesh || mesh->vertices.empty()) continue;
        Mat4 m = toParent * r->transform().localToWorld();
        // Taken before this mesh's vertices are appended, to shift its indices: after one box of 8
        // vertices, index 3 of the next mesh becomes 11.
        auto base = static_cast<uint32_t>(merged->vertices.size());
        for (Vec3 v : mesh->vertices) merged->vertices.push_back(Vec3(m * Vec4(v, 1)));
        std::vector<SubMesh> subs = mesh->submeshes;
        // A mesh without submeshes is treated as one that covers all its indices.
        if (subs.empty()) subs.push_back({0, static_cast<uint32_t>(mesh->indices.size())});
        for (size_t s = 0; s < subs.size(); ++s) {
            Group& g = groupFor(r, static_cast<int>(s));
            uint32_t end = std::min<uint32_t>(subs[s].firstIndex + subs[s].indexCount,
                                              static_cast<uint32_t>(mesh->indices.size()));
            for (uint32_t i = subs[s].firstIndex; i < end; ++i) g.indices.push_back(base + mesh->indices[i]);
        }
        used.push_back(r);
    }
    // Nothing on the parent has been touched up to here, so an empty result leaves it unchanged.
    if (used.empty()) return 0;

    // Group i becomes submesh i and, further down, material slot i. Groups of 36 and 6 indices
    // give the ranges {0, 36} and {36, 6}.
    for (auto& g : groups) {
        merged->submeshes.push_back(
            {static_cast<uint32_t>(merged->indices.size()), static_cast<uint32_t>(g.indices.size())});
        merged->indices.insert(merged->indices.end(), g.indices.begin(), g.indices.end());
    }

    auto* filter = parent.getComponent<MeshFilter>();
    if (!filter) filter = parent.addComponent<MeshFilter>();
    filter->setSharedMesh(merged);
    if (!own) own = parent.addComponent<MeshRenderer>();
    own->shape = MeshShape::Mesh;
    own->materials.clear();
    for (size_t i = 0; i < groups.size(); ++i) own->setSharedMaterial(static_cast<int>(i), groups[i].ref);
    own->setEnabled(true);
    // The parent's own renderer may be among the merged ones, but it now draws the result and must
    // stay on. It still counts in the returned number.
    for (MeshRenderer* r : used)
        if (r != own) r->setEnabled(false);
    return static_cast<int>(used.size());
}

}  // namespace engine
