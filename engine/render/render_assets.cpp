/*
 * Loads textures, materials and meshes by name for an asset store. Each loader checks the name,
 * finds a file under the store's root and returns a filled asset, or null with a reason in the
 * error string. Materials and meshes go through the JSON parsers here, which know no paths, so the
 * loader puts the path in front of their message.
 */
#include "engine/render/render_assets.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

// Each row gives the name, whether it is transparent, and its queue: 2000 for the opaque ones,
// 3000 for the transparent ones. A material naming a shader that has no row here fails to load.
const Shader kShaders[] = {
    {"Standard", false, 2000},
    {"Unlit/Texture", false, 2000},
    {"Unlit/Color", false, 2000},
    {"Unlit/Transparent", true, 3000},
    {"Legacy Shaders/Transparent/VertexLit", true, 3000},
    {"Mobile/Transparent/Vertex Color", true, 3000},
    {"Particles/Additive", true, 3000},
};

// Colours read as in scene files: [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa".
bool readColor(const nlohmann::json& j, Color& c) {
    // The context is thrown away; callers report a bad colour in their own words.
    LoadContext scratch;
    return readValue(j, c, scratch);
}

// A name that stays inside its folder: no separators, no "..".
bool plainName(const std::string& n) {
    // Only a whole name of "." or ".." is refused, so "a..b" passes while "ui/red" does not. An
    // embedded null is refused because it would cut the path short at the system call.
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}

}  // namespace

// Matches the exact name, case included. The pointer refers to the static table, so nobody frees
// it.
const Shader* findShader(const std::string& name) {
    for (auto& s : kShaders)
        if (s.name == name) return &s;
    return nullptr;
}

// Absent keys leave the fields of out as they were, so a fresh Material keeps its defaults. On
// failure, keys read earlier have already been written to out, so discard it.
bool materialFromJson(const nlohmann::json& j, Material& out, std::string& error) {
    // The comma form sets error first, then returns false; the same idiom is used for the failures
    // below.
    if (!j.is_object()) return error = "expected an object", false;
    for (auto& [k, v] : j.items()) {
        if (k == "comment") continue;
        if (k == "color") {
            if (!readColor(v, out.color)) return error = "color: expected [r, g, b(, a)] or \"#rrggbb(aa)\"", false;
        } else if (k == "mainTexture") {
            if (!v.is_string()) return error = "mainTexture: expected a texture name", false;
            out.mainTexture = v.get<std::string>();
        } else if (k == "shader") {
            if (!v.is_string()) return error = "shader: expected a shader name", false;
            out.shader = v.get<std::string>();
            if (!findShader(out.shader)) return error = "shader: no shader \"" + out.shader + "\"", false;
        } else if (k == "renderQueue") {
            if (!v.is_number_integer()) return error = "renderQueue: expected an integer", false;
            out.renderQueue = v.get<int>();
        } else {
            // Unknown keys are errors, so a misspelt "colour" is reported rather than ignored.
            return error = "unknown key \"" + k + "\"", false;
        }
    }
    return true;
}

bool meshFromJson(const nlohmann::json& j, Mesh& out, std::string& error) {
    if (!j.is_object() || !j.contains("vertices") || !j.contains("triangles"))
        return error = "expected {\"vertices\": [...], \"triangles\": [...]}", false;
    auto& vs = j["vertices"];
    auto& ts = j["triangles"];
    if (!vs.is_array()) return error = "vertices: expected a list of [x, y, z]", false;
    // Four indices leave a remainder of 1 and are refused; an empty list passes and gives a mesh
    // without triangles.
    if (!ts.is_array() || ts.size() % 3 != 0)
        return error = "triangles: expected a list of indices, three per triangle", false;
    out.vertices.clear();
    out.indices.clear();
    for (size_t i = 0; i < vs.size(); ++i) {
        auto& v = vs[i];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            return error = "vertices[" + std::to_string(i) + "]: expected [x, y, z]", false;
        Vec3 p{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return error = "vertices[" + std::to_string(i) + "]: not a finite number", false;
        out.vertices.push_back(p);
    }
    // Runs after the vertices because each index is checked against their final count: with 3
    // vertices, 2 is accepted and 3 refused.
    for (size_t i = 0; i < ts.size(); ++i) {
        // The parser stores non-negative integers as unsigned, so -1 and 1.0 both fail here before
        // the value is read.
        if (!ts[i].is_number_unsigned() || ts[i].get<uint64_t>() >= out.vertices.size())
            return error = "triangles[" + std::to_string(i) + "]: expected a vertex index below " +
                           std::to_string(out.vertices.size()),
                   false;
        out.indices.push_back(static_cast<uint32_t>(ts[i].get<uint64_t>()));
    }
    return true;
}

void addRenderAssetKinds(AssetStore& store) {
    // The loaders keep this raw pointer and ask for the root at each load, so the store must
    // outlive them and stay at its address.
    AssetStore* s = &store;
    store.addKind<Texture>([s](const std::string& name, std::string& error) -> std::shared_ptr<const Texture> {
        if (!plainName(name)) return error = "not a texture name: \"" + name + "\"", nullptr;
        auto dir = s->root() / "textures";
        auto t = std::make_shared<Texture>();
        t->name = name;
        // The order is the priority: with both red.png and red.jpg present, the png wins. Any
        // picture also wins over a JSON placeholder.
        for (const char* ext : {".png", ".jpg", ".tga"}) {
            std::error_code ec;
            // The error_code overload reports a failed lookup as false instead of throwing.
            if (std::filesystem::is_regular_file(dir / (name + ext), ec)) {
                t->file = dir / (name + ext);
                return t;
            }
        }
        nlohmann::json j;
        if (!readJsonFile(dir / (name + ".json"), j, error)) {
            error = "no texture \"" + name + "\" in " + dir.string();
            return nullptr;
        }
        // A placeholder without "color" keeps the default colour, and its file stays empty, which
        // marks it as a placeholder.
        if (j.is_object() && j.contains("color") && !readColor(j["color"], t->color)) {
            error = (dir / (name + ".json")).string() + ": color: expected [r, g, b(, a)] or \"#rrggbb(aa)\"";
            return nullptr;
        }
        return t;
    });
    store.addKind<Material>([s](const std::string& name, std::string& error) -> std::shared_ptr<const Material> {
        if (!plainName(name)) return error = "not a material name: \"" + name + "\"", nullptr;
        auto path = s->root() / "materials" / (name + ".json");
        nlohmann::json j;
        if (!readJsonFile(path, j, error)) return nullptr;
        auto m = std::make_shared<Material>();
        m->name = name;
        // The right side is built before the assignment, so the parser's reason survives behind
        // the path.
        if (!materialFromJson(j, *m, error)) return error = path.string() + ": " + error, nullptr;
        return m;
    });
    store.addKind<Mesh>([s](const std::string& name, std::string& error) -> std::shared_ptr<const Mesh> {
        if (!plainName(name)) return error = "not a mesh name: \"" + name + "\"", nullptr;
        auto path = s->root() / "meshes" / (name + ".json");
        nlohmann::json j;
        if (!readJsonFile(path, j, error)) return nullptr;
        auto m = std::make_shared<Mesh>();
        m->name = name;
        if (!meshFromJson(j, *m, error)) return error = path.string() + ": " + error, nullptr;
        return m;
    });
}

}  // namespace engine
