/*
 * Adds the music components to the registry, which ties each class to the name scenes use for it.
 */
#include "game/music/register.h"

#include "engine/scene/registry.h"
#include "game/music/BackgroundLoop.h"
#include "game/music/Crickets.h"
#include "game/music/CrossFadeZone.h"
#include "game/music/FadeHuntMusic.h"
#include "game/music/FadeNightSound.h"
#include "game/music/ForestSoundZone.h"
#include "game/music/HouseMusic.h"
#include "game/music/MusicSwitch.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/music/PlayMusic.h"
#include "game/music/StopAllSound.h"
#include "game/music/TeddyMusic.h"
#include "game/music/TriggerNightSound.h"

namespace game::music {

void registerClasses(engine::Registry& r) {
    // The names given as strings differ from the C++ class names and also appear in the house list
    // of game/needs.cpp, so a rename must be made in both places.
    r.add<NightmareHuntMusic>("fadeUpDownHexlaHunt");
    r.add<TeddyMusic>("fadeUpDownTeddyMusic");
    r.add<FadeHuntMusic>();
    r.add<BackgroundLoop>("backgroundSound");
    // No name is given here because `describe` names the configurations, "fadeBGsounds" among
    // them.
    r.add<CrossFadeZone>();
    r.add<FadeNightSound>();
    r.add<TriggerNightSound>();
    r.add<Crickets>("fadecrickers");
    r.add<ForestSoundZone>("triggerForestSound");
    r.add<HouseMusic>("fadeMusic");
    r.add<PlayMusic>();
    r.add<MusicSwitch>("stopMusik");
    r.add<StopAllSound>();
}

}  // namespace game::music
