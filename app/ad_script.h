#pragma once
// `fivedays sim --ads FILE`: how the ad network stand-ins answer in this run, a part of a
// "services" section ({"pelmo": {"interstitial": {"fills": [false]}}, "korvi": {...}}) applied
// over the project's once the scene is loaded. A headless run can so show an ad that never fills,
// one that loads late, a show that fails, or a network that does not initialise.

namespace app {

void registerAdScriptExtension();

}  // namespace app
