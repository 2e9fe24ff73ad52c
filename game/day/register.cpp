/*
 * Ties the day classes to the names under which the registry knows them. These names differ from
 * the class names, so renaming a class leaves its registered name unchanged.
 */
#include "game/day/register.h"

#include "engine/scene/registry.h"
#include "game/day/BearTrapGameOver.h"
#include "game/day/CaptureSequences.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/day/GameOverCutscenes.h"
#include "game/day/GameOverRecord.h"
#include "game/day/GetOutHintZone.h"
#include "game/day/OpenablesReset.h"
#include "game/day/UnderBedEndOfDay.h"

namespace game::day {

void registerClasses(engine::Registry& r) {
    // This class and the next are also registered as implementing a record type, in addition to
    // their own.
    r.add<DayController>("startNewDay").implements<DayRecord>();
    r.add<CaptureSequences>("playerCaught").implements<CaptureRecord>();
    r.add<EndOfDay>("endDay");
    r.add<UnderBedEndOfDay>("playerCaughtUnderBed");
    r.add<OpenablesReset>("resetDay");
    r.add<GetOutHintZone>("NeedToGetOuttrigger");
    r.add<GameOverCutscenes>("playerDead");
    r.add<BearTrapGameOver>("GameOverScene4");
    r.add<GameOverRecord>("gameOverScenes");
}

}  // namespace game::day
