#include "app/ad_script.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/sim.h"
#include "engine/scene/loader.h"
#include "engine/services/services.h"

namespace app {

namespace {

std::string& scriptPath() {
    static std::string path;
    return path;
}

}  // namespace

void registerAdScriptExtension() {
    SimExtension e;
    e.usage = "[--ads FILE]";
    e.parse = [](const std::vector<std::string>& args, size_t i) -> int {
        if (args[i] != "--ads") return 0;
        if (i + 1 >= args.size() || args[i + 1].empty()) return -1;
        scriptPath() = args[i + 1];
        return 2;
    };
    e.attach = [](engine::World& w, std::string& error) {
        if (scriptPath().empty()) return true;
        nlohmann::json j;
        if (!engine::readJsonFile(scriptPath(), j, error)) return false;
        auto errors = engine::configureServices(w, j, scriptPath());
        if (errors.empty()) return true;
        error = errors.front();
        for (size_t k = 1; k < errors.size(); ++k) error += "\n" + errors[k];
        return false;
    };
    addSimExtension(std::move(e));
}

}  // namespace app
