/*
 * A countdown length is picked from a table by difficulty, `update` runs it down while a start
 * flag is up, and at its end Hexla is moved to a random start position and her record reset. Both
 * flags draw on the one `timerCount`, so the time has to be set before a flag goes up.
 */
#include "game/hexla/HexlaReturn.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

bool HexlaReturn::countdownFor(int difficulty, bool shot, float& seconds) {
    static constexpr float kAfterKnockout[] = {30, 90, 0, 0};  // Normal, Easy, Hard, Extreme
    static constexpr float kAfterShot[] = {60, 120, 30, 15};
    // An unlisted difficulty leaves `seconds` as it was, and both callers pass `timerCount`
    // without checking the result.
    if (difficulty < 0 || difficulty > 3) return false;
    seconds = shot ? kAfterShot[difficulty] : kAfterKnockout[difficulty];
    return true;
}

void HexlaReturn::setTime() { countdownFor(world().settings().getInt(keys::DiffData), false, timerCount); }

void HexlaReturn::setTime2() { countdownFor(world().settings().getInt(keys::DiffData), true, timerCount); }

void HexlaReturn::update(float dt) {
    for (bool* running : {&startTimer, &startTimer2}) {
        if (!*running) continue;
        timerCount -= dt;
        // Strictly below 0: on Hard after a knock-out the time is 0, and the first frame with any
        // length ends it. The death flag is read only while a countdown runs.
        if (timerCount < 0 || playerFallDead) {
            *running = false;
            returnHexla();
        }
    }
}

void HexlaReturn::returnHexla() {
    engine::GameObject* hexla = Hexla.get();
    if (hexla) hexla->setActive(false);
    // The upper end is left out, so the draw is 1 to 4 and `starts[draw - 1]` stays inside the
    // table.
    int draw = world().random().range(1, 5);
    RandomNR = static_cast<float>(draw);
    const engine::Ref<engine::Transform>* starts[] = {&HexlaStartPos1, &HexlaStartPos2, &HexlaStartPos3,
                                                      &HexlaStartPos4};
    if (engine::Transform* at = starts[draw - 1]->get(); hexla && at) hexla->transform().setPosition(at->position());
    // Switched on only after the move, so she never stands active at the old place in between.
    if (hexla) hexla->setActive(true);
    setActive(HexlaBody, true);
    playerFallDead = false;
    noArrow();
}

void HexlaReturn::noArrow() {
    if (auto* ai = on<EnemyAIHexla>(Hexla)) ai->returnedAfterKnockout();
    setActive(HexlaEyeLock, false);
}

void HexlaReturn::describe(engine::ClassInfo<HexlaReturn>& c) {
    FIELD(c, Hexla);
    FIELD(c, HexlaBody);
    FIELD(c, HexlaEyeLock);
    FIELD(c, HexlaStartPos1);
    FIELD(c, HexlaStartPos2);
    FIELD(c, HexlaStartPos3);
    FIELD(c, HexlaStartPos4);
    FIELD(c, timerCount);
    FIELD(c, startTimer);
    FIELD(c, startTimer2);
    FIELD(c, RandomNR);
    FIELD(c, playerFallDead);
    METHOD(c, setTime);
    METHOD(c, setTime2);
    METHOD(c, noArrow);
}

}  // namespace game
