// `fivedays check --scene NAME`: loads a scene as the game does and lists what keeps a built
// behaviour from happening in play:
//   - what the loader rejected (an unknown class, field or asset, a reference to an object that
//     is not there or lacks the needed component), and nothing more: a rejected scene is not
//     there to be checked further, and what its half would lack only hides the fault;
//   - every reference, asset or handler field left empty that its class does not mark optional,
//     and every empty entry of a list of them;
//   - every clip a class declares it plays by name (`plays` on the field's registration) that the
//     object the field names lacks;
//   - every component class the scene needs that no object holds.
// One line per problem; the exit code is 1 when anything is listed, 0 when nothing is, and 2 for
// bad arguments or a project that cannot be opened.
//
// `fivedays check --stand-ins [--scene NAME]` lists the registered classes marked as stand-ins
// for a behaviour not built yet, one a line with what each waits for (with a scene, those its
// objects hold, and which objects); exit code 1 when it lists any, 0 when it lists none.

#include "app/check.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>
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

// Every object of the world, depth first over its roots; with `templates`, the templates' too.
std::vector<engine::GameObject*> allObjects(engine::World& w, bool templates) {
    std::vector<engine::GameObject*> objects;
    for (engine::GameObject* r : w.roots()) collect(r, objects);
    if (templates)
        for (engine::GameObject* t : w.templates()) collect(t, objects);
    return objects;
}

// The clips component `c` plays by name that the objects its fields name lack, each listed as
// "<where><field>: "<object>" has no clip "<clip>"".
void missingClips(const engine::ClassInfoBase& info, const engine::Component* c, const std::string& where,
                  std::vector<std::string>& out) {
    for (const engine::FieldInfo& f : info.fields())
        for (const std::string& clip : f.clips)
            for (engine::GameObject* target : f.referredObjects(c)) {
                auto* anim = target->getComponent<engine::Animation>();
                if (!anim || !anim->state(clip))
                    out.push_back(where + f.name + ": \"" + target->path() + "\" has no clip \"" + clip + "\"");
            }
}

}  // namespace

std::vector<std::string> wiringFaults(engine::World& w, const std::string& scene) {
    std::vector<std::string> out;

    // The engine's own components (sources, buttons, images...) leave fields empty by design: a
    // source plays one-shots, a button has code listeners. Only the game's classes are wired.
    engine::Registry engineClasses;
    engine::registerEngineClasses(engineClasses);

    std::set<std::string> held;

    for (engine::GameObject* o : allObjects(w, false)) {
        for (const auto& up : o->components()) {
            engine::Component* c = up.get();
            // Every class a scene holds was registered by the scene registry.
            const auto* info = static_cast<const engine::ClassInfoBase*>(c->classInfo());
            if (!info) continue;
            held.insert(info->name());
            if (engineClasses.find(info->name())) continue;
            const std::string where = o->path() + ": " + info->name() + ".";
            // A reference is named by the class the scene knows: its registered name.
            auto sceneName = [&](const engine::FieldInfo& f) {
                const engine::ClassCatalog* classes = w.registry();
                const engine::ComponentClass* to =
                    classes && f.referenceClass() ? classes->find(std::type_index(*f.referenceClass())) : nullptr;
                return to ? to->name() : std::string(f.referenceClassName());
            };
            for (const engine::FieldInfo& f : info->fields()) {
                if (f.kind() == engine::FieldKind::Value || f.optional) continue;
                if (f.isEmpty(c)) {
                    std::string what = f.kind() == engine::FieldKind::Asset ? std::string("no ") + f.assetKind()
                                       : f.referenceClassName().empty()     ? std::string("empty")
                                                                            : "no " + sceneName(f);
                    out.push_back(where + f.name + ": " + what + " set");
                } else if (size_t n = f.emptyEntries(c)) {
                    out.push_back(where + f.name + ": " + std::to_string(n) + " empty entr" + (n == 1 ? "y" : "ies"));
                }
            }
            missingClips(*info, c, where, out);
        }
    }
    for (const char* cls : game::needs::classesIn(scene))
        if (!held.count(cls)) out.push_back(std::string("scene ") + scene + ": no object holds a " + cls);
    return out;
}

std::vector<std::string> standIns(const engine::Registry& r, engine::World* w) {
    std::vector<std::string> out;
    if (!w) {
        for (const engine::ClassInfoBase* info : r.classes())
            if (info->isStandIn()) out.push_back(info->name() + ": waits for " + info->waitsFor());
        return out;
    }
    // In the order the scene first holds them; templates are named as scene files name them.
    std::vector<const engine::ClassInfoBase*> order;
    std::map<const engine::ClassInfoBase*, std::vector<std::string>> holders;
    for (engine::GameObject* o : allObjects(*w, true)) {
        std::string path;
        for (const auto& c : o->components()) {
            const auto* info = static_cast<const engine::ClassInfoBase*>(c->classInfo());
            if (!info || !info->isStandIn()) continue;
            if (path.empty()) path = (o->isTemplate() ? "@" : "") + o->path();
            auto& at = holders[info];
            if (at.empty()) order.push_back(info);
            if (at.empty() || at.back() != path) at.push_back(path);
        }
    }
    for (const engine::ClassInfoBase* info : order) {
        std::string line = info->name() + ": waits for " + info->waitsFor() + ": on ";
        const auto& at = holders[info];
        for (size_t i = 0; i < at.size(); ++i) line += (i ? ", " : "") + at[i];
        out.push_back(std::move(line));
    }
    return out;
}

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string scene, assets = defaultAssetsDir();
    bool standInsOnly = false;
    Args a("fivedays check", "--scene NAME [options] | --stand-ins [--scene NAME] [options]",
           "Loads a scene and lists its wiring faults, one a line: what the loader rejected (and then nothing\n"
           "else), reference, asset and handler fields left empty that their class needs, clips that a class\n"
           "declares it plays by name and the object its field names lacks, and component classes the scene\n"
           "needs that no object holds. Exit code 0 when nothing is listed, 1 when something is, 2 for bad\n"
           "arguments.\n"
           "With --stand-ins it lists instead the classes registered as stand-ins for a behaviour not built\n"
           "yet, one a line with what each waits for (with --scene, those the scene's objects hold, and\n"
           "which objects): exit code 0 when it lists none, 1 when it lists some.");
    a.text("--scene", "NAME", "the scene to check (required, except with --stand-ins)", scene)
        .flag("--stand-ins", "list the stand-in classes in place of the wiring faults", standInsOnly)
        .text("--assets", "DIR", "the assets folder (default: $FIVEDAYS_ASSETS, else the one beside the sources)",
              assets);
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    if (scene.empty() && !standInsOnly) return a.fail(err, "--scene is required");

    ScratchRuntime rt("check");
    std::string error;
    if (!rt.open(assets, error)) {
        err << "fivedays check: " << error << "\n";
        return 2;
    }
    bool loaded = scene.empty() || rt.world->loadSceneNow(scene);
    if (!loaded) {
        // What the loader rejected is the whole report: the scene is not there to check.
        const auto& errors = rt.project.lastErrors();
        std::ostream& to = standInsOnly ? err : out;
        for (const std::string& e : errors) to << e << "\n";
        to << "fivedays check: scene " << scene << " was rejected by the loader (" << errors.size() << " fault"
           << (errors.size() == 1 ? "" : "s") << ")\n";
        // Without the scene the stand-ins it holds cannot be listed: a bad file, as for the runner.
        return standInsOnly ? 2 : 1;
    }
    if (standInsOnly) {
        auto lines = standIns(rt.registry, scene.empty() ? nullptr : rt.world.get());
        for (const std::string& l : lines) out << l << "\n";
        return lines.empty() ? 0 : 1;
    }
    // Let every component start, so that references found at start-up count as set.
    rt.world->step(0);
    std::vector<std::string> faults = wiringFaults(*rt.world, scene);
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
