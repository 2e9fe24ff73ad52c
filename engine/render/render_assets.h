#pragma once
// The shared assets of the render state: textures (images and sprites), materials and meshes.
//
// assets/textures/<name>.png|.jpg|.tga   a picture; or <name>.json {"color": [r, g, b, a]} as a
//                                        plain placeholder until the picture exists
// assets/materials/<name>.json           {"color": ..., "mainTexture": "red", "shader": "Standard",
//                                         "renderQueue": 2000}
// assets/meshes/<name>.json              {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
//
// Headless nothing is decoded: a texture is a name and a file the front end will read.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class AssetStore;

struct Texture {
    static constexpr const char* kAssetKind = "texture";
    std::string name;
    std::filesystem::path file;  // empty for a placeholder
    Color color{};               // what a placeholder shows
};

// The material a renderer draws with. A renderer starts from a shared one and makes its own copy
// on the first write, so that fading one object never fades the others that share it.
struct Material {
    static constexpr const char* kAssetKind = "material";
    std::string name = "Default";
    Color color{};
    std::string mainTexture;  // a texture by name, "" for none
    Vec2 mainTextureOffset{0};
    std::string shader = "Standard";
    int renderQueue = -1;  // -1: the shader's own queue
    bool operator==(const Material&) const = default;
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Triangles in the object's local space; 32-bit indices. A mesh made by merging has one submesh
// per material.
struct Mesh {
    static constexpr const char* kAssetKind = "mesh";
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> submeshes;  // empty: one submesh over all indices
    size_t triangleCount() const { return indices.size() / 3; }
};

// A shader known by name. Headless a material only records the name; the front end maps each to
// one of its programs.
struct Shader {
    std::string name;
    bool transparent = false;
    int renderQueue = 2000;
};
// nullptr for a name that is not known.
const Shader* findShader(const std::string& name);

// Parses the JSON forms above; false with a reason naming what was wrong.
bool materialFromJson(const nlohmann::json& j, Material& out, std::string& error);
bool meshFromJson(const nlohmann::json& j, Mesh& out, std::string& error);

// Teaches a project's asset store the three kinds, read from its textures/, materials/ and
// meshes/ folders.
void addRenderAssetKinds(AssetStore& store);

}  // namespace engine
