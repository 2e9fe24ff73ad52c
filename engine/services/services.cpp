/*
 * Adds the service subsystems to a world and fills their options from a JSON section. Installation
 * has to come before configuration, because settings are written straight into the subsystems the
 * world already holds, looked up by type. Reading doesn't stop at a wrong value: messages are
 * gathered in one list, and the install step writes them to the world's log. The desktop step is
 * separate and changes just the subsystems present when it is called.
 */
#include "engine/services/services.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/loader.h"
#include "engine/services/http.h"
#include "engine/services/korvi_ads.h"
#include "engine/services/pelmo_ads.h"
#include "engine/services/text_shaping.h"
#include "engine/services/world_statics.h"
#include "engine/ui/elements.h"

namespace engine {

const std::string& ServiceConfig::page(std::string_view name) const {
    // The result is a reference, so a miss needs a string that outlives the call; find() also
    // keeps a lookup from inserting an entry.
    static const std::string none;
    auto it = pages.find(name);
    return it == pages.end() ? none : it->second;
}

Services::Services(World& w) {
    browser.setLog(&w.log());
    hostBridge.setLog(&w.log());
}

// Looks before adding, so repeated calls give the same object and what was registered in it is
// kept.
WorldStatics& worldStatics(World& w) {
    if (auto* s = w.system<WorldStatics>()) return *s;
    return w.addSystem<WorldStatics>();
}

namespace {

// Checks one value at a time and writes the target only when the value passes, so a refused one
// leaves the previous setting. Copies made by sub() share the caller's error list and extend the
// path: "services" with sub("http") reports a bad totalTimeout as "services.http.totalTimeout:
// expected a number of seconds".
struct Reader {
    std::vector<std::string>& errors;
    std::string where;

    void bad(const std::string& key, const char* what) const { errors.push_back(where + "." + key + ": " + what); }
    void text(const nlohmann::json& v, const std::string& key, std::string& out) const {
        if (v.is_string())
            out = v.get<std::string>();
        else
            bad(key, "expected a text");
    }
    void seconds(const nlohmann::json& v, const std::string& key, float& out) const {
        // The type test comes first because get<double>() throws on a text. The range is checked
        // before narrowing to float; 0 and 1e6 both pass.
        if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= 1e6)
            out = v.get<float>();
        else
            bad(key, "expected a number of seconds");
    }
    void flag(const nlohmann::json& v, const std::string& key, bool& out) const {
        if (v.is_boolean())
            out = v.get<bool>();
        else
            bad(key, "expected true or false");
    }
    // Callers test this before items(), which would walk an array too, with its indexes as keys.
    bool object(const nlohmann::json& v) const {
        if (v.is_object()) return true;
        errors.push_back(where + ": expected an object");
        return false;
    }
    Reader sub(const std::string& key) const { return {errors, where + "." + key}; }
};

void readHttp(const Reader& r, const nlohmann::json& j, HttpOptions& o) {
    if (!r.object(j)) return;
    for (auto& [key, v] : j.items()) {
        if (key == "connectTimeout")
            r.seconds(v, key, o.connectTimeout);
        else if (key == "totalTimeout")
            r.seconds(v, key, o.totalTimeout);
        else if (key == "maxBodyBytes") {
            // The parser stores a whole number without a minus sign as unsigned, so -1 and 65536.0
            // are both refused. 64u << 20 is 67108864, the limit in the message.
            if (v.is_number_unsigned() && v.get<uint64_t>() > 0 && v.get<uint64_t>() <= (64u << 20))
                o.maxBodyBytes = v.get<size_t>();
            else
                r.bad(key, "expected a number of bytes from 1 to 67108864");
        } else if (key == "maxRedirects") {
            // An unsigned value too large for int64_t turns negative here and is refused:
            // 18446744073709551615 reads as -1.
            if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 20)
                o.maxRedirects = v.get<int>();
            else
                r.bad(key, "expected a whole number from 0 to 20");
        } else if (key != "comment") {
            r.bad(key, "unknown key");
        }
    }
}

}  // namespace

// Not all-or-nothing: good values stay applied even when others are reported, and keys that are
// absent keep their current setting, so a partial section can be applied later.
std::vector<std::string> configureServices(World& w, const nlohmann::json& section, const std::string& where) {
    std::vector<std::string> errors;
    Reader r{errors, where};
    if (!r.object(section)) return errors;
    // Any of these may be null. Its key then fails the test below and ends up reported as an
    // unknown key.
    auto* services = w.system<Services>();
    auto* pelmo = w.system<PelmoAds>();
    auto* korvi = w.system<KorviAds>();
    auto* http = w.system<HttpClient>();
    for (auto& [key, v] : section.items()) {
        if (key == "comment") continue;
        if (key == "packageIdentifier" && services) {
            r.text(v, key, services->config.packageIdentifier);
        } else if (key == "hostClass" && services) {
            r.text(v, key, services->config.hostClass);
        } else if (key == "pages" && services) {
            Reader p = r.sub(key);
            // Every name is taken as a page, "comment" included. The entry is created before its
            // value is checked, so a new page with a wrong value stays as "", which page() also
            // returns for a missing one.
            if (p.object(v))
                for (auto& [name, url] : v.items()) p.text(url, name, services->config.pages[name]);
        } else if (key == "http" && http) {
            readHttp(r.sub(key), v, http->options);
        } else if (key == "pelmo" && pelmo) {
            Reader p = r.sub(key);
            // Skips just this key; the rest of the section is still read.
            if (!p.object(v)) continue;
            for (auto& [k, e] : v.items()) {
                // The unit identifiers are stored in the Services config, not in PelmoAds, so they
                // need both subsystems.
                if (k == "interstitialUnitId" && services)
                    p.text(e, k, services->config.pelmoInterstitialUnitId);
                else if (k == "appOpenUnitId" && services)
                    p.text(e, k, services->config.pelmoAppOpenUnitId);
                else if (k == "initDelay")
                    p.seconds(e, k, pelmo->initDelay);
                else if (k == "interstitial")
                    readAdScript(e, p.where + "." + k, pelmo->interstitialScript, errors);
                else if (k == "appOpen")
                    readAdScript(e, p.where + "." + k, pelmo->appOpenScript, errors);
                else if (k != "comment")
                    p.bad(k, "unknown key");
            }
        } else if (key == "korvi" && korvi) {
            Reader p = r.sub(key);
            if (!p.object(v)) continue;
            for (auto& [k, e] : v.items()) {
                if (k == "initDelay")
                    p.seconds(e, k, korvi->initDelay);
                else if (k == "initFails")
                    p.flag(e, k, korvi->initFails);
                else if (k == "placement")
                    readAdScript(e, p.where + "." + k, korvi->placementScript, errors);
                else if (k != "comment")
                    p.bad(k, "unknown key");
            }
        } else {
            r.bad(key, "unknown key");
        }
    }
    return errors;
}

// The subsystems are added before the section is read, since keys of absent ones would be reported
// as unknown. The checks keep existing ones on a second call, but the project's section is applied
// again over their settings.
void installServices(World& w, Project* project) {
    if (!w.system<Services>()) w.addSystem<Services>(w);
    installHttp(w);
    if (!w.system<PelmoAds>()) w.addSystem<PelmoAds>(w);
    if (!w.system<KorviAds>()) w.addSystem<KorviAds>(w);
    worldStatics(w);
    setTextShaper(&shapeArabic);
    if (project && project->config().contains("services"))
        for (auto& e : configureServices(w, project->config()["services"], "project.json: services")) w.log().write(e);
}

// Subsystems that are absent are skipped silently, so this has to follow installServices to take
// effect.
void useDesktopServices(World& w) {
    if (auto* s = w.system<Services>()) s->browser.setOpener(std::make_unique<SpawnOpener>());
    if (auto* p = w.system<PelmoAds>()) p->setInteractive(true);
    if (auto* k = w.system<KorviAds>()) k->setInteractive(true);
}

}  // namespace engine
