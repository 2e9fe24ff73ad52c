/*
 * Turns watch entries given as text into values read from the running world, and writes trace
 * events when they change. An entry is sorted once, when added, into a world value, an object's
 * field or tag, or a plain object path. The first two kinds are polled by comparing each value
 * with the last one seen, while object paths are reported through a hook on the world's activation
 * changes. A single entry can also be read on its own, through the same sorting and the same
 * lookups.
 */
#include "app/watch.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"

namespace app {

namespace {

constexpr const char* kWorldPrefix = "world.";

nlohmann::json worldValue(engine::World& w, const std::string& name) {
    auto* render = w.system<engine::RenderSystem>();
    if (name == "timeScale") return w.timeScale();
    if (name == "scene") return w.sceneName();
    // Null while no main camera exists, so a camera coming or going counts as a change.
    if (name == "farClip") {
        engine::Camera* cam = engine::Camera::main(w);
        return cam ? nlohmann::json(cam->farClip) : nlohmann::json();
    }
    if (!render) return nullptr;
    const engine::RenderSettings& r = render->settings();
    if (name == "fog") return r.fog;
    if (name == "fogEnd") return r.fogEndDistance;
    if (name == "fogColor") return {r.fogColor.r, r.fogColor.g, r.fogColor.b, r.fogColor.a};
    if (name == "quality") return render->qualityLevel();
    return nullptr;
}

nlohmann::json fieldValue(engine::World& w, const std::string& objectPath, const std::string& component,
                          const std::string& field) {
    engine::GameObject* o = w.findPath(objectPath);
    if (!o) return nullptr;
    if (component.empty()) return o->tag();
    // The transform is no component of the list but is watched as one (its localPosition...).
    engine::Component* c = component == "Transform" ? &o->transform() : o->getComponent(component);
    if (c && c->classInfo())
        if (const engine::FieldInfo* fi = c->classInfo()->field(field)) return fi->write(c);
    return nullptr;
}

}  // namespace

const std::vector<std::string>& Watches::worldValues() {
    // Each name here needs its branch in worldValue; one without would be accepted by add and then
    // read as null.
    static const std::vector<std::string> names = {"timeScale", "fog",     "fogEnd", "fogColor",
                                                   "quality",   "farClip", "scene"};
    return names;
}

bool Watches::add(const std::string& v, std::string* error) {
    if (v.rfind(kWorldPrefix, 0) == 0) {
        std::string name = v.substr(std::string(kWorldPrefix).size());
        for (const std::string& n : worldValues())
            if (n == name) {
                world_.push_back({v, nullptr, false});
                return true;
            }
        if (error) {
            *error = "--watch " + v + ": the world has no value \"" + name + "\" (";
            for (size_t i = 0; i < worldValues().size(); ++i) *error += (i ? ", " : "") + worldValues()[i];
            *error += ")";
        }
        return false;
    }
    // "A/B.Door.open" splits at its last two dots into object "A/B", component "Door" and field
    // "open". A dot at position 0 skips the second search, since last - 1 would wrap round and
    // find the same dot again.
    auto last = v.rfind('.');
    auto prev = last == std::string::npos || last == 0 ? std::string::npos : v.rfind('.', last - 1);
    // A slash after the last dot means that dot belongs to an object's name, so the whole entry is
    // a path.
    if (prev != std::string::npos && v.find('/', last) == std::string::npos) {
        fields_.push_back(
            {v, v.substr(0, prev), v.substr(prev + 1, last - prev - 1), v.substr(last + 1), nullptr, false});
    } else if (last != std::string::npos && v.substr(last) == ".tag" && v.find('/', last) == std::string::npos) {
        fields_.push_back({v, v.substr(0, last), "", "tag", nullptr, false});
    } else {
        objects_[v] = true;
    }
    return true;
}

void Watches::attach(engine::World& w) {
    // Object entries must be added before this call, or no hook is set. The hook keeps `this`, so
    // the Watches must outlive its use.
    if (objects_.empty()) return;
    w.setWatchActive([this, &w](engine::GameObject& o, bool on) {
        std::string p = o.path();
        if (objects_.count(p)) w.trace().emit("active", {{"object", p}, {"active", on}});
    });
}

void Watches::check(engine::World& w) {
    for (auto& f : fields_) {
        nlohmann::json v = fieldValue(w, f.objectPath, f.component, f.field);
        // `last` starts as null, so without `seen` a value that is null at first would go
        // unreported.
        if (!f.seen || v != f.last) {
            f.seen = true;
            f.last = v;
            w.trace().emit("watch", {{"path", f.entry}, {"value", v}});
        }
    }
    for (auto& f : world_) {
        nlohmann::json v = worldValue(w, f.entry.substr(std::string(kWorldPrefix).size()));
        if (!f.seen || v != f.last) {
            f.seen = true;
            f.last = v;
            w.trace().emit("watch", {{"path", f.entry}, {"value", v}});
        }
    }
}

nlohmann::json Watches::read(engine::World& w, const std::string& entry) {
    Watches one;
    if (!one.add(entry)) return nullptr;
    if (!one.world_.empty()) return worldValue(w, entry.substr(std::string(kWorldPrefix).size()));
    if (!one.fields_.empty()) {
        const Field& f = one.fields_.front();
        return fieldValue(w, f.objectPath, f.component, f.field);
    }
    engine::GameObject* o = w.findPath(entry);
    // A path that finds no object reads false, like a hidden one.
    return o && o->activeInHierarchy();
}

}  // namespace app
