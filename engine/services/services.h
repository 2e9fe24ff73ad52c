#pragma once
// The platform's services besides the settings store: HTTP GET, the browser, the host bridge,
// the two ad networks, and the addresses and identifiers the game is configured with.
//
// Configuration comes from the project's "services" section (assets/project.json):
//   {"packageIdentifier": "...", "hostClass": "...",
//    "pages": {"maker": URL, "privacy": URL, "store": URL-PREFIX, "onlineGames": URL},
//    "http": {"connectTimeout": 5, "totalTimeout": 10, "maxBodyBytes": 65536},
//    "pelmo": {"interstitialUnitId": "...", "appOpenUnitId": "...", "initDelay": 0.2,
//              "interstitial": SCRIPT, "appOpen": SCRIPT},
//    "korvi": {"initDelay": 0.2, "initFails": false, "placement": SCRIPT}}
// where SCRIPT is an ad script (ad_stand_in.h). A wrong value is reported in the log, naming
// its key, and the default stays.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/browser.h"
#include "engine/services/host_bridge.h"

namespace engine {

class Project;

struct ServiceConfig {
    // The application's package identifier, as the platform reports it.
    std::string packageIdentifier = "com.fivedays.game";
    // The host application's class that takes static calls.
    std::string hostClass;
    std::map<std::string, std::string, std::less<>> pages;
    std::string pelmoInterstitialUnitId;
    std::string pelmoAppOpenUnitId;

    // A configured page address; "" when there is none.
    const std::string& page(std::string_view name) const;
};

class Services : public Subsystem {
public:
    explicit Services(World& w);
    ServiceConfig config;
    Browser browser;
    HostBridge hostBridge;
    // The screen is kept from dimming and sleeping while the game runs. The desktop's window
    // already keeps the screen saver off, so this only records the wish.
    bool screenNeverSleeps = false;
    // The application was asked to quit: the window closes after the frame, and a headless run
    // ends there.
    bool quitRequested = false;
    void quit() { quitRequested = true; }

    void frameBegin() override { browser.poll(); }
};

// Adds the services to a world, configured from the project (may be null in tests).
void installServices(World& w, Project* project);
// Applies a "services" section (or a part of one) to a world's services; returns the errors.
std::vector<std::string> configureServices(World& w, const nlohmann::json& section, const std::string& where);
// The desktop: pages open in the desktop's browser, and a shown ad stays until the player
// closes it.
void useDesktopServices(World& w);

}  // namespace engine
