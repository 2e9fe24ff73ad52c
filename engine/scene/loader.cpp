/*
 * Builds a world's templates and scene objects from folders of JSON files, and reads the project
 * settings that name the layers and scenes. Text goes through a depth-limited parse into
 * documents, which a loader walks entry by entry, making objects and setting component fields.
 * References are left as queued work and resolved once the objects they may name exist, first
 * after the templates and again after the scene. Problems are collected as strings instead of
 * stopping at the first, and an empty list means success. A load with errors destroys the roots
 * and templates it made.
 */
#include "engine/scene/loader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/file_read.h"
#include "engine/core/json_parse.h"
#include "engine/core/world.h"
#include "engine/scene/json_values.h"
#include "engine/scene/registry.h"

namespace engine {

namespace fs = std::filesystem;

bool parseJson(const std::string& text, const std::string& file, nlohmann::json& out, std::string& error) {
    // Reading, and copying a document (templates, the loader's own copies), recurse once a level:
    // a file of ten thousand brackets would overflow the stack, so the depth is bounded.
    JsonParseResult r = parseJsonText(text, out, kMaxJsonDepth);
    if (r.kind == JsonParseResult::kTooDeep) {
        error = file + ": nested too deep (more than " + std::to_string(kMaxJsonDepth) + " levels)";
        return false;
    }
    if (r.kind == JsonParseResult::kSyntax) {
        // The reported byte can lie past the end, as when the text stops too early, so it is
        // clamped before it is used as an iterator offset.
        size_t upTo = std::min(r.byte, text.size());
        int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n'));
        error = file + ": not valid JSON (line " + std::to_string(line) + ")";
        return false;
    }
    if (!r) {
        // A number too large for any type, and the like.
        error = file + ": not valid JSON";
        return false;
    }
    return true;
}

bool readJsonFile(const fs::path& path, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!readWholeFile(path.string(), kMaxAssetFileBytes, text, error)) return false;
    return parseJson(text, path.string(), out, error);
}

namespace {

// Bounds the recursion of build(), which calls itself once per level of children. A root counts as
// 0 and the test is "greater than", so 65 levels of objects are accepted. This limit is apart from
// kMaxJsonDepth, which counts brackets in the text.
constexpr int kMaxDepth = 64;

constexpr float kMaxPlace = 10000;  // metres, or a scale factor

// The keys of an object entry ("comment" is read by people only).
enum ObjectKey {
    kName,
    kTemplate,
    kTag,
    kLayer,
    kActive,
    kKeep,
    kPosition,
    kRotation,
    kScale,
    kComponents,
    kModify,
    kChildren,
    kComment,
    // Must stay last: it is the size of the key table in build(). A new key needs a slot above it
    // and a case in objectKey() under its length, or it is reported as unknown.
    kObjectKeyCount
};

// The key's slot, or -1 for a key an object does not have. Every object of every scene file goes
// through here, several keys each: by length first, then one comparison.
int objectKey(std::string_view k) {
    // The first letter only picks which known key to compare with; the whole word is still
    // compared here. "parent" has six letters and no leading 'a', so it is compared with "modify"
    // and gives -1.
    auto is = [&](std::string_view known, int slot) { return k == known ? slot : -1; };
    switch (k.size()) {
        case 3:
            return is("tag", kTag);
        case 4:
            return k[0] == 'n' ? is("name", kName) : is("keep", kKeep);
        case 5:
            return k[0] == 'l' ? is("layer", kLayer) : is("scale", kScale);
        case 6:
            return k[0] == 'a' ? is("active", kActive) : is("modify", kModify);
        case 7:
            return is("comment", kComment);
        case 8:
            return k[0] == 'p'   ? is("position", kPosition)
                   : k[0] == 'r' ? is("rotation", kRotation)
                   : k[0] == 't' ? is("template", kTemplate)
                                 : is("children", kChildren);
        case 10:
            return is("components", kComponents);
        default:
            return -1;
    }
}

// State of one load, shared by its passes. It holds references to the world and the layer names,
// so both must outlive it, and its callbacks capture `this`, so a copied or moved Loader would
// still call into the old one.
struct Loader {
    World& world;
    AssetStore* assets;
    const std::vector<std::string>& layers;
    bool keptTemplates;
    // Carries the current scope and the place named in field errors, and gathers the errors and
    // the late work. Code that reads a field relies on `where` and `scope` being set just before.
    LoadContext ctx;
    std::vector<GameObject*> created;  // roots and templates this load made
    // Prefix of the error messages; each pass over the files sets it before it handles that file's
    // entries.
    std::string file;

    Loader(World& w, AssetStore* a, const std::vector<std::string>& l, bool kept)
        : world(w), assets(a), layers(l), keptTemplates(kept) {
        ctx.world = &w;
        ctx.findObject = [this](GameObject* scope, std::string_view path) -> GameObject* {
            return findObject(scope, path);
        };
        ctx.findAsset = [this](std::type_index t, std::string_view n, std::string* why) -> std::shared_ptr<const void> {
            // A load may run with no asset store; each asset lookup then finds nothing.
            return assets ? assets->find(t, n, why) : nullptr;
        };
    }

    // Resolves a reference's path. "@Lamp" names a template; with a scope, "." is the scope itself
    // and "Arm/Hand" or "./Arm/Hand" is searched below it. A leading "/", or having no scope,
    // means a path from the world's roots. Null when nothing matches.
    GameObject* findObject(GameObject* scope, std::string_view path) {
        if (path.empty()) return nullptr;
        if (path[0] == '@') return world.findTemplate(path.substr(1));
        if (scope) {
            if (path == ".") return scope;
            if (path[0] != '/') {
                if (path.substr(0, 2) == "./") path.remove_prefix(2);
                Transform* t = scope->transform().find(path);
                return t ? &t->gameObject() : nullptr;
            }
        }
        if (path[0] == '/') path.remove_prefix(1);
        // The index exists only while late work runs; a lookup at other times must ask the world,
        // whose roots are still changing.
        return rootsIndexed ? findFromRoot(path) : world.findPath(path);
    }

    // While references are resolved no object is made, renamed or removed: the roots are looked
    // up by name there, in the world's order, as World::findPath looks through them (the house
    // has a hundred roots and several thousand references).
    std::unordered_map<std::string_view, std::vector<GameObject*>> rootsByName;
    bool rootsIndexed = false;

    // Takes the bucket of the path's first part, then searches it with the full path:
    // "House/Hall/Door" looks only among roots called "House". Several roots may share a name, so
    // a bucket is a list. Without a slash, find() gives npos and the whole path is the root's
    // name.
    GameObject* findFromRoot(std::string_view path) const {
        auto it = rootsByName.find(path.substr(0, path.find('/')));
        return it == rootsByName.end() ? nullptr : World::findPathAmong(it->second, path);
    }

    // Records the problem and lets the load go on, so one run can report many. It returns nothing,
    // hence the `return error(...), false` form in callers that return a bool.
    void error(const std::string& path, const std::string& what) {
        ctx.errors.push_back(file + ": " + path + ": " + what);
    }

    bool readLayer(const nlohmann::json& j, int& out, const std::string& path) {
        if (j.is_number_integer()) {
            // The range of int is tested before get<int>(), which would narrow silently:
            // 4294967296 would become 0 and pass for a valid layer. Numbers written with a
            // fraction, even 3.0, are not integers and reach the last error below.
            if (!numberFits<int>(j) || j.get<int>() < 0 || j.get<int>() > 31)
                return error(path, "layer must be 0 to 31"), false;
            out = j.get<int>();
            return true;
        }
        if (j.is_string()) {
            auto it = std::find(layers.begin(), layers.end(), j.get<std::string>());
            if (it == layers.end()) return error(path, "unknown layer \"" + j.get<std::string>() + "\""), false;
            // A layer's number is the position of its name in the list.
            out = static_cast<int>(it - layers.begin());
            return true;
        }
        return error(path, "layer must be a number or a layer name"), false;
    }

    bool readVec(const nlohmann::json& j, Vec3& v, const std::string& path, const char* key) {
        // Set before reading, so that errors from readFloats() and the range check name the file,
        // the object and the key. Reusing one string spares building a new one for each value.
        ctx.where.assign(file).append(": ").append(path).append(": ").append(key);
        // Writes three floats from v.x on, so x, y and z must lie next to each other in Vec3.
        if (!readFloats(j, &v.x, 3, ctx, "[x, y, z]")) return false;
        // A place or a scale no simulation can hold: the house is tens of metres across.
        if (std::string_view(key) != "rotation" && glm::any(glm::greaterThan(glm::abs(v), Vec3(kMaxPlace)))) {
            ctx.error(j.dump() + " is out of range (-" + std::to_string(static_cast<int>(kMaxPlace)) + " to " +
                      std::to_string(static_cast<int>(kMaxPlace)) + ")");
            return false;
        }
        return true;
    }

    // Sets the fields of component c from a component entry (every key but the reserved ones).
    // `withPath`: "path" is one of the entry's own keys (a modify entry's), not a field.
    void setFields(Component* c, const ComponentClass* info, const nlohmann::json& entry, const std::string& path,
                   bool withPath) {
        // Held back until the other fields are set. The JSON object iterates its keys in
        // alphabetical order, so "enabled" would otherwise take effect before a field such as
        // "speed" had its value.
        const nlohmann::json* enabled = nullptr;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type" || (withPath && k == "path")) continue;
            if (k == "enabled") {
                enabled = &*it;
                continue;
            }
            const FieldInfo* f = info->field(k);
            if (!f) {
                // A key the class declares although no behaviour reads it is taken and dropped.
                auto* described = dynamic_cast<const ClassInfoBase*>(info);
                if (!described || !described->isSceneKey(k)) error(path, info->name() + "." + k + ": unknown field");
                continue;
            }
            ctx.where.assign(file).append(": ").append(path).append(": ").append(info->name()).append(".").append(k);
            f->read(c, *it, ctx);
        }
        if (enabled) {
            if (!enabled->is_boolean())
                error(path, info->name() + ".enabled: expected true or false");
            else
                c->setEnabled(enabled->get<bool>());
        }
    }

    void addComponents(GameObject* o, const nlohmann::json& list, const std::string& path) {
        if (!list.is_array()) return error(path, "components must be a list");
        for (auto& entry : list) {
            // An entry that is not an object gets end() here, and the test below then stops before
            // it dereferences the iterator.
            auto typeKey = entry.is_object() ? entry.find("type") : entry.end();
            if (typeKey == entry.end() || !typeKey->is_string()) {
                error(path, "a component needs a \"type\"");
                continue;
            }
            const std::string& type = typeKey->get_ref<const std::string&>();
            const ClassCatalog* r = world.registry();
            // Without a registry no class is known, so each component entry is reported and
            // skipped.
            const ComponentClass* info = r ? r->find(type) : nullptr;
            if (!info) {
                error(path, "unknown class \"" + type + "\"");
                continue;
            }
            Component* c = nullptr;
            if (info->type() == typeid(Transform)) {
                c = &o->transform();  // the transform exists already; its fields may be set
            } else {
                // Attached before its fields are read, so that the component already belongs to
                // its object when they are set.
                c = o->attach(info->create(), info);
            }
            setFields(c, info, entry, path, false);
        }
    }

    // Changes components that an object already has, typically those copied from a template, and
    // never adds one. Each entry picks a component by "type" on the object itself, or on a
    // descendant given by "path".
    void applyModify(GameObject* o, const nlohmann::json& list, const std::string& path) {
        if (!list.is_array()) return error(path, "modify must be a list");
        for (auto& entry : list) {
            // contains() must come first: on a const document, operator[] with a missing key is
            // undefined behaviour. The same order is kept wherever a key is read this way.
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                error(path, "a modify entry needs a \"type\"");
                continue;
            }
            GameObject* target = o;
            std::string tpath = path;
            if (entry.contains("path")) {
                if (!entry["path"].is_string()) {
                    error(path, "modify path must be a string");
                    continue;
                }
                std::string sub = entry["path"].get<std::string>();
                Transform* t = o->transform().find(sub);
                if (!t) {
                    error(path, "no child \"" + sub + "\" to modify");
                    continue;
                }
                target = &t->gameObject();
                // Errors then name the child: "Arm/Hand" modified on "House/Robot" is reported as
                // "House/Robot/Arm/Hand".
                tpath = path + "/" + sub;
            }
            std::string type = entry["type"].get<std::string>();
            Component* c = type == "Transform" ? &target->transform() : target->getComponent(type);
            // Without class info there is no field table to set values through, so such a
            // component counts as not found.
            if (!c || !c->classInfo()) {
                error(tpath, "no component \"" + type + "\" to modify");
                continue;
            }
            setFields(c, c->classInfo(), entry, tpath, true);
        }
    }

    // Makes one object and, by recursion, its children. Returns null, with an error recorded, when
    // the entry cannot give an object; its children are then not visited, but the siblings still
    // are. `scope` is null for scene objects and the template's root for all that lies inside a
    // template.
    GameObject* build(const nlohmann::json& entry, GameObject* parent, const std::string& parentPath, bool asTemplate,
                      GameObject* scope, int depth) {
        if (depth > kMaxDepth) {
            error(parentPath, "objects nested too deep");
            return nullptr;
        }
        if (!entry.is_object()) {
            error(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object");
            return nullptr;
        }
        // One pass over the keys: each known one to its slot, the others reported (once the path
        // is known, in the keys' order).
        const nlohmann::json* keys[kObjectKeyCount] = {};
        std::vector<const std::string*> unknown;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            int k = objectKey(it.key());
            if (k < 0)
                unknown.push_back(&it.key());
            else
                keys[k] = &*it;
        }
        const nlohmann::json* entryName = keys[kName];
        const nlohmann::json* entryTemplate = keys[kTemplate];
        const nlohmann::json* entryTag = keys[kTag];
        const nlohmann::json* entryLayer = keys[kLayer];
        const nlohmann::json* entryActive = keys[kActive];
        const nlohmann::json* entryKeep = keys[kKeep];
        const nlohmann::json* entryPosition = keys[kPosition];
        const nlohmann::json* entryRotation = keys[kRotation];
        const nlohmann::json* entryScale = keys[kScale];
        const nlohmann::json* entryComponents = keys[kComponents];
        const nlohmann::json* entryModify = keys[kModify];
        const nlohmann::json* entryChildren = keys[kChildren];
        std::string name = entryName && entryName->is_string() ? entryName->get<std::string>() : "";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (const std::string* k : unknown) error(path, "unknown key \"" + *k + "\"");
        if (entryName && !entryName->is_string()) error(path, "name must be a string");

        GameObject* o = nullptr;
        if (entryTemplate) {
            if (!entryTemplate->is_string()) {
                error(path, "template must be a name");
                return nullptr;
            }
            std::string tn = entryTemplate->get<std::string>();
            // Templates of all the files are built before any object, so an object may use a
            // template from a file that sorts after its own.
            GameObject* t = world.findTemplate(tn);
            if (!t) {
                error(path, "unknown template \"" + tn + "\"");
                return nullptr;
            }
            if (asTemplate) {
                error(path, "a template cannot be built from a template");
                return nullptr;
            }
            // The copy brings its own components and children; the rest of this function then lays
            // the entry's settings over them.
            o = world.instantiate(*t, parent);
            o->setName(name.empty() ? tn : name);
            // A nameless copy takes the template's name, and its path must follow for later
            // errors: "Lamp" under "House" gives "House/Lamp".
            if (name.empty()) path = parentPath.empty() ? tn : parentPath + "/" + tn;
        } else if (asTemplate && !parent) {
            o = world.createTemplate(name.empty() ? "GameObject" : name, !keptTemplates);
        } else {
            o = world.createObject(name.empty() ? "GameObject" : name, parent);
        }
        // Children are not listed, as they hang below a root that is.
        if (!parent) created.push_back(o);
        // From here down, references inside a template are relative to its root, so they can be
        // resolved without the scene.
        if (asTemplate && !parent) scope = o;
        ctx.scope = scope;

        if (entryTag) {
            if (entryTag->is_string())
                o->setTag(entryTag->get<std::string>());
            else
                error(path, "tag must be a string");
        }
        if (entryLayer) {
            int l = 0;
            if (readLayer(*entryLayer, l, path)) o->setLayer(l);
        }
        if (entryActive) {
            if (entryActive->is_boolean())
                o->setActive(entryActive->get<bool>());
            else
                error(path, "active must be true or false");
        }
        if (entryKeep) {
            if (!entryKeep->is_boolean())
                error(path, "keep must be true or false");
            else if (entryKeep->get<bool>()) {
                if (parent)
                    error(path, "only a root object can be kept across loads");
                else
                    world.dontDestroyOnLoad(o);
            }
        }
        Vec3 v;
        if (entryPosition && readVec(*entryPosition, v, path, "position")) o->transform().setLocalPosition(v);
        if (entryRotation && readVec(*entryRotation, v, path, "rotation")) o->transform().setLocalEulerAngles(v);
        if (entryScale && readVec(*entryScale, v, path, "scale")) o->transform().setLocalScale(v);
        if (entryComponents) addComponents(o, *entryComponents, path);
        // After the components and before the children: a modify entry can reach components added
        // by this same entry and children copied from the template, but not children listed in
        // this entry.
        if (entryModify) applyModify(o, *entryModify, path);
        if (entryChildren) {
            if (!entryChildren->is_array())
                error(path, "children must be a list");
            else
                for (auto& ch : *entryChildren) {
                    build(ch, o, path, asTemplate, scope, depth + 1);
                    ctx.scope = scope;
                }
        }
        return o;
    }

    // Adds to an object that already exists, found by its full path from the roots. It takes fewer
    // keys than an object entry: a name, layer, keep flag or place is reported as unknown, though
    // the rest of the entry is still applied.
    void extend(const nlohmann::json& entry) {
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
            ctx.errors.push_back(file + ": an extend entry needs the \"path\" of an object");
            return;
        }
        std::string path = entry["path"].get<std::string>();
        for (auto& item : entry.items())
            if (const std::string& k = item.key(); k != "path" && k != "components" && k != "children" &&
                                                   k != "modify" && k != "tag" && k != "active" && k != "comment")
                error(path, "unknown key \"" + k + "\" in an extend entry");
        ctx.scope = nullptr;
        GameObject* o = world.findPath(path);
        if (!o) {
            error(path, "no object to extend");
            return;
        }
        if (entry.contains("tag")) {
            if (entry["tag"].is_string())
                o->setTag(entry["tag"].get<std::string>());
            else
                error(path, "tag must be a string");
        }
        if (entry.contains("active")) {
            if (entry["active"].is_boolean())
                o->setActive(entry["active"].get<bool>());
            else
                error(path, "active must be true or false");
        }
        if (entry.contains("components")) addComponents(o, entry["components"], path);
        if (entry.contains("modify")) applyModify(o, entry["modify"], path);
        if (entry.contains("children")) {
            if (!entry["children"].is_array())
                error(path, "children must be a list");
            else
                for (auto& ch : entry["children"]) build(ch, o, path, false, nullptr, 1);
        }
    }

    // Runs the queued work with the roots indexed by name. The index keys are views of the roots'
    // names, so it is built just before the work and dropped right after, when objects may change
    // again.
    void resolveLate() {
        rootsByName.clear();
        for (GameObject* r : world.roots()) rootsByName[r->name()].push_back(r);
        rootsIndexed = true;
        // Late work can queue more late work (a handler's check after its reference).
        while (!ctx.late.empty()) {
            // The batch is moved out first because running it may append to ctx.late, which would
            // invalidate a vector being iterated. New work waits for the next round, and the loop
            // ends when a round adds none.
            auto late = std::move(ctx.late);
            ctx.late.clear();
            for (size_t i = 0; i < late.size(); ++i) late[i]();
        }
        rootsIndexed = false;
        rootsByName.clear();
    }
};

}  // namespace

namespace {

// Runs the passes in a fixed order: all templates, their references, all objects, all extend
// entries, then the remaining references. Each pass covers every file before the next begins, so
// objects, templates and extensions may be spread over files in any way.
std::vector<std::string> loadDocs(World& w, const std::vector<const SceneFile*>& files, AssetStore* assets,
                                  const std::vector<std::string>& layerNames, bool keptTemplates) {
    Loader L(w, assets, layerNames, keptTemplates);
    // Held until the very end, so it spans the building, the resolving and the removal of a failed
    // load. There is no return between this call and its release; a new one would leave activation
    // held.
    w.holdActivation();
    for (const SceneFile* fp : files) {
        const SceneFile& f = *fp;
        L.file = f.file;
        if (!f.doc.is_object()) {
            L.ctx.errors.push_back(f.file + ": a scene file must be a JSON object");
            continue;
        }
        for (auto& [k, v] : f.doc.items())
            if (k != "objects" && k != "templates" && k != "extend" && k != "comment")
                L.ctx.errors.push_back(f.file + ": unknown key \"" + k + "\"");
        if (f.doc.contains("templates")) {
            if (!f.doc["templates"].is_array())
                L.ctx.errors.push_back(f.file + ": templates must be a list");
            else
                for (auto& t : f.doc["templates"]) L.build(t, nullptr, "", true, nullptr, 0);
        }
    }
    // A template's inner references must be in place before it is copied into the scene.
    L.resolveLate();
    for (const SceneFile* fp : files) {
        const SceneFile& f = *fp;
        L.file = f.file;
        if (f.doc.is_object() && f.doc.contains("objects")) {
            if (!f.doc["objects"].is_array())
                L.ctx.errors.push_back(f.file + ": objects must be a list");
            else
                for (auto& o : f.doc["objects"]) {
                    L.ctx.scope = nullptr;
                    L.build(o, nullptr, "", false, nullptr, 0);
                }
        }
    }
    // Additions to objects that another file of the scene defines: each subsystem keeps its own
    // components in its own file.
    for (const SceneFile* fp : files) {
        const SceneFile& f = *fp;
        L.file = f.file;
        if (!f.doc.is_object() || !f.doc.contains("extend")) continue;
        if (!f.doc["extend"].is_array()) {
            L.ctx.errors.push_back(f.file + ": extend must be a list");
            continue;
        }
        for (auto& e : f.doc["extend"]) L.extend(e);
    }
    L.ctx.scope = nullptr;
    // References may name objects from any file, or ones added by an extend entry, so they wait
    // until all of those are in place.
    L.resolveLate();
    if (!L.ctx.errors.empty()) {
        // Reject the whole load: nothing half-built stays behind.
        for (GameObject* o : L.created) w.destroy(o);
        // Destroys at once, before activation is released, so the objects of a rejected load are
        // gone by then.
        w.flushDestroysNow();
    }
    w.releaseActivation();
    return L.ctx.errors;
}

}  // namespace

// For documents that are already parsed. Only pointers to them are passed on, so `files` must stay
// unchanged until this returns.
std::vector<std::string> loadSceneFiles(World& w, const std::vector<SceneFile>& files, AssetStore* assets,
                                        const std::vector<std::string>& layerNames, bool keptTemplates) {
    std::vector<const SceneFile*> docs;
    for (auto& f : files) docs.push_back(&f);
    return loadDocs(w, docs, assets, layerNames, keptTemplates);
}

bool Project::open(const fs::path& dir, std::string& error) {
    dir_ = dir;
    assets_.setRoot(dir);
    if (!readJsonFile(dir / "project.json", config_, error)) return false;
    if (!config_.is_object()) {
        error = (dir / "project.json").string() + ": must be a JSON object";
        return false;
    }
    // There are always 32 slots, matching the layer numbers 0 to 31, and the unnamed ones stay
    // empty. A list of ["Default", "Water", 7, "UI"] names slots 0, 1 and 3: an entry that is not
    // a string is passed over without shifting the later ones.
    layers_.assign(32, "");
    layers_[0] = "Default";
    if (config_.contains("layers")) {
        auto& l = config_["layers"];
        if (!l.is_array() || l.size() > 32) {
            error = (dir / "project.json").string() + ": layers must be a list of at most 32 names";
            return false;
        }
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].is_string()) layers_[i] = l[i].get<std::string>();
    }
    // Cleared first, so opening a project again replaces the list. Entries that are not strings
    // are left out.
    scenes_.clear();
    if (config_.contains("scenes") && config_["scenes"].is_array())
        for (auto& s : config_["scenes"])
            if (s.is_string()) scenes_.push_back(s.get<std::string>());
    return true;
}

// True for a name that can only be a single folder entry. The length 3 is given because the set
// itself holds a NUL, at which a plain C string would end.
bool isSceneName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Gives -1 for an unknown name, and the lowest number when a name appears twice.
int Project::layerIndex(const std::string& name) const {
    auto it = std::find(layers_.begin(), layers_.end(), name);
    return it == layers_.end() ? -1 : static_cast<int>(it - layers_.begin());
}

// `parsed` keeps each file's text and document between loads: a file read again with the same
// text is not parsed again (a scene is loaded anew at every day and every death).
static std::vector<std::string> loadFolder(World& w, const fs::path& folder, AssetStore* assets,
                                           const std::vector<std::string>& layers, bool kept, bool mustExist,
                                           std::map<std::string, ParsedFile>* parsed) {
    std::vector<std::string> errors;
    std::error_code ec;
    // The error_code form answers false instead of throwing when the path cannot be examined. A
    // missing folder is an error for a scene, but simply no templates for the templates folder.
    if (!fs::is_directory(folder, ec)) {
        if (mustExist) errors.push_back(folder.string() + ": no such scene folder");
        return errors;
    }
    // Every entry named *.json is a scene file: one that is a folder, a pipe or a device is an
    // error naming it (the reader says which), not a file left out without a word.
    std::vector<fs::path> paths;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") paths.push_back(e.path());
    // The order of directory iteration is unspecified; sorting makes files load, and roots come
    // out, in the same order on each run.
    std::sort(paths.begin(), paths.end());
    std::map<std::string, ParsedFile> local;
    // Without a cache from the caller, the documents live in `local`, which lasts until loadDocs()
    // has returned.
    if (!parsed) parsed = &local;
    std::vector<const SceneFile*> files;
    for (auto& p : paths) {
        const std::string name = p.string();
        std::string text, err;
        if (!readWholeFile(name, kMaxAssetFileBytes, text, err)) {
            errors.push_back(err);
            continue;
        }
        ParsedFile& slot = (*parsed)[name];
        // A slot just created by the lookup above has empty text, which equals that of an empty
        // file. The missing file name tells the two apart, so an empty file is still parsed and
        // reported.
        if (slot.text != text || slot.file.file.empty()) {
            slot = {};
            if (!parseJson(text, name, slot.file.doc, err)) {
                // A failed document leaves no slot behind, so the next load parses the file again.
                parsed->erase(name);
                errors.push_back(err);
                continue;
            }
            slot.text = std::move(text);
            slot.file.file = name;
        }
        // The pointer stays valid while more files are added or erased, because a std::map does
        // not move its elements.
        files.push_back(&slot.file);
    }
    // One unreadable or malformed file stops the load before the world is touched, after each file
    // has had its chance to report.
    if (!errors.empty()) return errors;
    return loadDocs(w, files, assets, layers, kept);
}

std::vector<std::string> Project::loadTemplates(World& w) {
    return loadFolder(w, dir_ / "templates", &assets_, layers_, true, false, &parsed_);
}

std::vector<std::string> Project::loadScene(World& w, const std::string& name) {
    // A scene is a folder of scenes/ named by its name alone: a name that is a path could load
    // files from anywhere.
    if (!isSceneName(name))
        return {"\"" + name + "\": not a scene name (a name holds no \"/\" or \"\\\" and is not \".\" or \"..\")"};
    return loadFolder(w, dir_ / "scenes" / name, &assets_, layers_, false, true, &parsed_);
}

// The callback captures `this`, so the Project must stay in place for as long as the world may
// load scenes. Each load replaces the errors of the one before, and the world is told only whether
// there were none.
void Project::attach(World& w) {
    w.setSceneList(scenes_);
    w.setSceneLoader([this](World& world, const std::string& name) {
        lastErrors_ = loadScene(world, name);
        for (auto& e : lastErrors_) world.log().write("scene load error: " + e);
        return lastErrors_.empty();
    });
}

}  // namespace engine
