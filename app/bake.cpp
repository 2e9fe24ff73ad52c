// `fivedays bake --scene NAME`: loads a scene as the game does, builds its navigation mesh and
// writes it to scenes/NAME/navmesh.bin with the hash of the static geometry and the settings it
// was built from. The loader uses the file only while that hash matches; a stale or damaged file is
// rebuilt at load (and said so in the log), so baking again is needed only for speed.

#include "app/bake.h"

#include <filesystem>
#include <ostream>

#include "app/args.h"
#include "app/runtime.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"

namespace app {

int runBake(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string scene, assets = defaultAssetsDir();
    Args a("fivedays bake", "--scene NAME [options]",
           "Builds a scene's navigation mesh and stores it beside the scene (scenes/NAME/navmesh.bin), so that\n"
           "loading the scene uses it in place of a rebuild while the static geometry and the navigation\n"
           "settings stay as they were. Exit code 0 when written, 1 when the scene has no mesh or the file\n"
           "cannot be written, 2 for bad arguments.");
    a.text("--scene", "NAME", "the scene to bake (required)", scene)
        .text("--assets", "DIR", "the assets folder (default: $FIVEDAYS_ASSETS, else the one beside the sources)",
              assets);
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    if (scene.empty()) return a.fail(err, "--scene is required");

    ScratchRuntime rt("bake");
    std::string error;
    if (!rt.open(assets, error)) {
        err << "fivedays bake: " << error << "\n";
        return 2;
    }
    auto* nav = rt.world->system<engine::Navigation>();
    if (!nav || !rt.world->loadSceneNow(scene)) {
        err << "fivedays bake: scene " << scene << " could not be loaded\n";
        return 1;
    }
    std::filesystem::path file = nav->bakedMeshFile(scene);
    if (!nav->bake(file, error)) {
        err << "fivedays bake: " << scene << ": " << error << "\n";
        return 1;
    }
    out << "baked " << file.string() << "\n";
    return 0;
}

}  // namespace app
