/*
 * Registers a run extension that reads a JSON file named on the command line and applies it to the
 * world's services. The option fills the path during parsing, so attach() has to come after it; an
 * empty path leaves the services untouched.
 */
#include "app/ad_script.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/args.h"
#include "app/sim.h"
#include "engine/scene/loader.h"
#include "engine/services/services.h"

namespace app {

namespace {

class AdScriptRun : public SimExtension {
public:
    void addOptions(Args& a) override {
        a.text("--ads", "FILE",
               "how the ad networks answer in this run: a part of the project's services section, "
               "such as {\"pelmo\": {\"interstitial\": {\"fills\": [false]}}}",
               path_);
    }
    bool attach(engine::World& w, std::string& error) override {
        if (path_.empty()) return true;
        nlohmann::json j;
        if (!engine::readJsonFile(path_, j, error)) return false;
        // Several messages can come back but the caller takes one string, so they are joined by
        // newlines.
        auto errors = engine::configureServices(w, j, path_);
        if (errors.empty()) return true;
        error = errors.front();
        for (size_t k = 1; k < errors.size(); ++k) error += "\n" + errors[k];
        return false;
    }

private:
    std::string path_;
};

}  // namespace

void registerAdScriptExtension() {
    addSimExtension([] { return std::make_unique<AdScriptRun>(); });
}

}  // namespace app
