/*
 * Hands each sound, music and falling-prop component of the house to the engine's registry. The
 * add call takes the class as a template argument, so a new class needs both its header here and a
 * line in the function.
 */
#include "game/house/register_noise.h"

#include "engine/scene/registry.h"
#include "game/house/CrossFadeZone.h"
#include "game/house/FadeNightSound.h"
#include "game/house/FallingProp.h"
#include "game/house/PlayMusic.h"
#include "game/house/StopAllSound.h"
#include "game/house/TriggerNightSound.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeMusic.h"
#include "game/house/fadecrickers.h"
#include "game/house/stopMusik.h"
#include "game/house/triggerForestSound.h"

namespace game::house {

void registerHouseNoise(engine::Registry& r) {
    r.add<FallingProp>();
    r.add<backgroundSound>();
    r.add<CrossFadeZone>();
    r.add<FadeNightSound>();
    r.add<TriggerNightSound>();
    r.add<fadecrickers>();
    r.add<triggerForestSound>();
    r.add<fadeMusic>();
    r.add<PlayMusic>();
    r.add<stopMusik>();
    r.add<StopAllSound>();
}

}  // namespace game::house
