#pragma once
// Renderers: a shape (a primitive, or the mesh of a MeshFilter on the same object) drawn with
// materials. Each renderer reads shared materials until code writes one; the first write copies
// it into the renderer's own instance.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/render_assets.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

enum class MeshShape { Box, Sphere, Capsule, Plane, Mesh };
const char* meshShapeName(MeshShape s);
// Scene files name a shape.
template <>
struct EnumNames<MeshShape> {
    static constexpr const char* names[] = {"box", "sphere", "capsule", "plane", "mesh"};
    static constexpr const char* expected = "expected a shape: \"box\", \"sphere\", \"capsule\", \"plane\" or \"mesh\"";
};

// Unit primitives in local space: a 1 m box, a sphere of radius 0.5, a capsule 2 m tall with
// radius 0.5 along y, a 1 m square plane facing up.
std::shared_ptr<const Mesh> primitiveMesh(MeshShape s);

class MeshFilter : public Component {
public:
    static void describe(ClassInfo<MeshFilter>& c);
    AssetRef<Mesh> mesh;  // scene field: a mesh asset by name
    std::shared_ptr<const Mesh> sharedMesh() const;
    void setSharedMesh(std::shared_ptr<const Mesh> m, std::string name = "");
};

class MeshRenderer : public Component {
public:
    static void describe(ClassInfo<MeshRenderer>& c);
    MeshShape shape = MeshShape::Box;
    std::vector<AssetRef<Material>> materials;  // scene field: shared materials by name, per slot

    // The geometry drawn: the MeshFilter's mesh for MeshShape::Mesh (nullptr without one), else
    // the primitive.
    std::shared_ptr<const Mesh> drawnMesh() const;

    // Slots are at least one; an out-of-range slot reads and writes the last one.
    int materialCount() const;
    // What slot `i` draws with now: the instance if one was made, else the shared material.
    const Material& sharedMaterial(int slot = 0) const;
    const Material& currentMaterial(int slot = 0) const;
    // The renderer's own copy, made on the first call; write through it.
    Material& material(int slot = 0);
    bool hasMaterialInstance(int slot = 0) const;
    // Replaces slot `i`'s shared material and drops its instance.
    void setSharedMaterial(int slot, AssetRef<Material> m);

    // Shortcuts the game uses on slot 0.
    Color color() const { return currentMaterial().color; }
    void setColor(Color c) { material().color = c; }
    // Applies to every slot (the per-object render order a scene sets).
    void setRenderQueue(int q);

private:
    int clampSlot(int slot) const;
    std::vector<std::optional<Material>> instances_;
};

// Merges the meshes of `parent`'s active child renderers (and its own) that draw with the same
// shared material into one mesh on `parent`, one submesh per material, with 32-bit indices.
// The merged children's renderers are disabled. Renderers that carry their own material
// instance keep drawing themselves. Returns the number of renderers merged.
int combineChildren(GameObject& parent);

}  // namespace engine
