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
    FallingProp::registerMembers(r);
    backgroundSound::describe(r.add<backgroundSound>("backgroundSound"));
    CrossFadeZone::registerMembers(r);
    FadeNightSound::describe(r.add<FadeNightSound>("FadeNightSound"));
    TriggerNightSound::registerMembers(r);
    fadecrickers::describe(r.add<fadecrickers>("fadecrickers"));
    triggerForestSound::describe(r.add<triggerForestSound>("triggerForestSound"));
    fadeMusic::describe(r.add<fadeMusic>("fadeMusic"));
    PlayMusic::describe(r.add<PlayMusic>("PlayMusic"));
    stopMusik::describe(r.add<stopMusik>("stopMusik"));
    StopAllSound::describe(r.add<StopAllSound>("StopAllSound"));
}

}  // namespace game::house
