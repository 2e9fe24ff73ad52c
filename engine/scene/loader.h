#pragma once
// The project and its scene files.
//
// assets/project.json  layers, collision matrix, scene list, quality levels, module settings
// assets/templates/*.json  templates kept for the whole run
// assets/scenes/<Scene>/*.json  one scene, in several files, all loaded together
//
// A scene file:
//   {"objects": [ OBJECT... ], "templates": [ OBJECT... ],
//    "extend": [{"path": "GameController", "components": [...], "children": [...], "modify": [...]}]}
// (extend adds to objects that another file of the same scene defines)
// An object:
//   {"name": "Door", "tag": "innerdoorClosed", "layer": 0 or "Default", "active": true,
//    "keep": false, "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//    "template": "DoorTemplate",             (start from a copy of a template)
//    "components": [{"type": "Class", "enabled": true, "field": value, ...}],
//    "modify": [{"path": "Leaf", "type": "Class", "field": value}],   (fields of a copy's parts)
//    "children": [ OBJECT... ]}
// A file that names an unknown class, field, method or object, or holds a value of the wrong
// type, rejects the scene with messages naming the file, the object path and the field.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/assets.h"

namespace engine {

class World;

struct SceneFile {
    std::string file;  // for messages
    nlohmann::json doc;
};

// A scene file as read, with its text: the same text need not be parsed again.
struct ParsedFile {
    std::string text;
    SceneFile file;
};

// The deepest nesting of arrays and objects a JSON file may hold; the real files stay far below.
inline constexpr int kMaxJsonDepth = 256;

// Reads a JSON file (a regular file within kMaxAssetFileBytes); false with a message naming the
// file (and line) when it cannot.
bool readJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
// Parses JSON text; false with a message naming `file` when it is not JSON or is nested more
// than kMaxJsonDepth deep.
bool parseJson(const std::string& text, const std::string& file, nlohmann::json& out, std::string& error);

// Loads scene files into a world as one unit: templates first, then objects, then references.
// On any error everything this load created is removed again and the errors are returned.
// `keptTemplates` marks the templates as the project's own (they survive scene loads).
std::vector<std::string> loadSceneFiles(World& w, const std::vector<SceneFile>& files, AssetStore* assets,
                                        const std::vector<std::string>& layerNames, bool keptTemplates = false);

// True for a scene's name: not empty, no path separator or NUL, not "." or "..".
bool isSceneName(std::string_view name);

class Project {
public:
    // Opens assets/ (project.json must be there). False with a message when it cannot.
    bool open(const std::filesystem::path& assetsDir, std::string& error);
    const std::filesystem::path& dir() const { return dir_; }
    const nlohmann::json& config() const { return config_; }
    const std::vector<std::string>& scenes() const { return scenes_; }
    const std::vector<std::string>& layers() const { return layers_; }
    int layerIndex(const std::string& name) const;
    AssetStore& assets() { return assets_; }

    // The project's templates, kept for the whole run.
    std::vector<std::string> loadTemplates(World& w);
    // Every file of scenes/<name>/, in name order.
    std::vector<std::string> loadScene(World& w, const std::string& name);
    // Becomes the world's scene loader (scene changes by name) and gives it the scene list; load
    // errors go to the log and to lastErrors().
    void attach(World& w);
    const std::vector<std::string>& lastErrors() const { return lastErrors_; }

private:
    std::filesystem::path dir_;
    nlohmann::json config_;
    std::vector<std::string> scenes_;
    std::vector<std::string> layers_;
    AssetStore assets_;
    std::vector<std::string> lastErrors_;
    std::map<std::string, ParsedFile> parsed_;  // by path
};

}  // namespace engine
