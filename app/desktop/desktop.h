#pragma once

namespace app {

// Adds the "desktop" command: the window, its renderer, input and sound.
void registerDesktop();

}  // namespace app
