#pragma once
// The ways out of the game that the menu's buttons take: a configured web page in the browser,
// a static call on the host application's class, and the end of the application.

namespace engine {
class World;
}

namespace game {

// Opens a page of the services' configuration ("maker", "privacy", "store"...); the store page
// gets the application's package identifier appended, with nothing between.
void openConfiguredPage(engine::World& w, const char* page, bool appendPackageId = false);
// Calls a static method without arguments on the configured host class.
void callHost(engine::World& w, const char* method);
// Ends the application.
void quitApplication(engine::World& w);

}  // namespace game
