// `fivedays check --scene NAME`: loads a scene as the game does and lists what keeps a built
// behaviour from happening in play:
//   - what the loader rejected (an unknown class, field or asset, a reference to an object that
//     is not there or lacks the needed component);
//   - every reference, asset or handler field left empty that its class does not mark optional,
//     and every empty entry of a list of them;
//   - every clip a component plays by name on the object one of its fields names, where that
//     object has no such clip;
//   - every component class the scene needs that no object holds.
// One line per problem; the exit code is 1 when anything is listed, 0 when nothing is, and 2 for
// bad arguments or a project that cannot be opened.

#include "app/check.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/args.h"
#include "app/commands.h"
#include "app/runtime.h"
#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"
#include "game/needs.h"

namespace app {

namespace {

void collect(engine::GameObject* o, std::vector<engine::GameObject*>& out) {
    out.push_back(o);
    for (engine::GameObject* c : o->children()) collect(c, out);
}

// The object a reference field names (the referred component's object for a component
// reference), or nullptr.
engine::GameObject* referredObject(engine::World& w, const engine::FieldInfo& f, const engine::Component* c) {
    if (f.kind() != engine::FieldKind::Object && f.kind() != engine::FieldKind::Component) return nullptr;
    nlohmann::json path = f.write(c);
    return path.is_string() ? w.findPath(path.get<std::string>()) : nullptr;
}

}  // namespace

std::vector<std::string> wiringFaults(engine::World& w, const std::string& scene) {
    std::vector<std::string> out;
    std::vector<engine::GameObject*> objects;
    for (engine::GameObject* r : w.roots()) collect(r, objects);

    // The engine's own components (sources, buttons, images...) leave fields empty by design: a
    // source plays one-shots, a button has code listeners. Only the game's classes are wired.
    engine::Registry engineClasses;
    engine::registerEngineClasses(engineClasses);

    std::set<std::string> held;
    std::map<std::string, std::vector<const game::needs::ClipUse*>> clipUses;
    for (const auto& u : game::needs::clipUses()) clipUses[u.cls].push_back(&u);

    for (engine::GameObject* o : objects) {
        for (const auto& up : o->components()) {
            engine::Component* c = up.get();
            // Every class a scene holds was registered by the scene registry.
            const auto* info = static_cast<const engine::ClassInfoBase*>(c->classInfo());
            if (!info) continue;
            held.insert(info->name());
            if (engineClasses.find(info->name())) continue;
            const std::string where = o->path() + ": " + info->name() + ".";
            for (const engine::FieldInfo& f : info->fields()) {
                if (f.kind() == engine::FieldKind::Value || f.optional) continue;
                if (f.isEmpty(c)) {
                    std::string what = f.kind() == engine::FieldKind::Asset ? std::string("no ") + f.assetKind()
                                       : f.referenceClassName().empty()     ? std::string("empty")
                                                                        : "no " + std::string(f.referenceClassName());
                    out.push_back(where + f.name + ": " + what + " set");
                } else if (size_t n = f.emptyEntries(c)) {
                    out.push_back(where + f.name + ": " + std::to_string(n) + " empty entr" + (n == 1 ? "y" : "ies"));
                }
            }
            auto uses = clipUses.find(info->name());
            if (uses == clipUses.end()) continue;
            for (const game::needs::ClipUse* u : uses->second) {
                const engine::FieldInfo* f = info->field(u->field);
                engine::GameObject* target = f ? referredObject(w, *f, c) : nullptr;
                if (!target) continue;  // an empty reference is listed above, or is optional
                auto* anim = target->getComponent<engine::Animation>();
                for (const char* clip : u->clips)
                    if (!anim || !anim->state(clip))
                        out.push_back(where + u->field + ": \"" + target->path() + "\" has no clip \"" + clip + "\"");
            }
        }
    }
    for (const char* cls : game::needs::classesIn(scene))
        if (!held.count(cls)) out.push_back(std::string("scene ") + scene + ": no object holds a " + cls);
    return out;
}

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string scene, assets = defaultAssetsDir();
    Args a("fivedays check", "--scene NAME [options]",
           "Loads a scene and lists its wiring faults, one a line: what the loader rejected, reference, asset and\n"
           "handler fields left empty that their class needs, clips played by name that the named object\n"
           "lacks, and component classes the scene needs that no object holds. Exit code 0 when nothing is\n"
           "listed, 1 when something is, 2 for bad arguments.");
    a.text("--scene", "NAME", "the scene to check (required)", scene)
        .text("--assets", "DIR", "the assets folder (default: $FIVEDAYS_ASSETS, else the one beside the sources)",
              assets);
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    if (scene.empty()) return a.fail(err, "--scene is required");

    ScratchRuntime rt("check");
    std::string error;
    if (!rt.open(assets, error)) {
        err << "fivedays check: " << error << "\n";
        return 2;
    }
    std::vector<std::string> faults;
    if (!rt.world->loadSceneNow(scene)) {
        faults.push_back("scene " + scene + ": it was rejected");
    } else {
        // Let every component start, so that references found at start-up count as set.
        rt.world->step(0);
    }
    for (const std::string& e : rt.project.lastErrors()) faults.push_back(e);
    for (const std::string& f : wiringFaults(*rt.world, scene)) faults.push_back(f);
    for (const std::string& f : faults) out << f << "\n";
    if (faults.empty()) {
        out << "fivedays check: scene " << scene << ": the wiring is complete\n";
        return 0;
    }
    out << "fivedays check: scene " << scene << ": " << faults.size() << " wiring fault"
        << (faults.size() == 1 ? "" : "s") << "\n";
    return 1;
}

}  // namespace app
