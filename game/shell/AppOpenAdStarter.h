#pragma once
// Starts the app-open ads: when it starts it asks the handler for an ad and listens to network
// Pelmo's application-state notifier, so that coming back to the foreground shows the ad while
// Pelmo is the chosen network ("ads" not 1).

#include "engine/core/component.h"
#include "engine/services/pelmo_ads.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

class AppOpenAdStarter : public engine::Component {
public:
    void start() override;
    // Reads only the store and the handler, so the notifier holds the world, not this
    // component: it keeps working after the component's scene has gone.
    static void onAppStateChanged(engine::World& w, engine::pelmo::AppState state);

    static void describe(engine::ClassInfo<AppOpenAdStarter>& c);
};

}  // namespace game
