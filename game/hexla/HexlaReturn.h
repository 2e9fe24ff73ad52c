#pragma once
// Hexla's return after a knock-out, on "GameController". Her knocked-out body, once faded or
// broken, sets the countdown for the difficulty and the weapon (`setTime` after an arrow, the
// car, the sauna or the freeze trap, `setTime2` after a shot or the explosion) and starts it; when
// it runs out, or the player has died by a fall or a bite (`playerFallDead`), she is put back at
// one of her four start positions with her knock-out forgotten.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/common/hexla_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class HexlaReturn : public ReturnRecord {
public:
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::GameObject> HexlaBody;
    engine::Ref<engine::GameObject> HexlaEyeLock;
    engine::Ref<engine::Transform> HexlaStartPos1;
    engine::Ref<engine::Transform> HexlaStartPos2;
    engine::Ref<engine::Transform> HexlaStartPos3;
    engine::Ref<engine::Transform> HexlaStartPos4;
    float timerCount = 0;
    bool startTimer = false;   // the countdown after an arrow, the car, the sauna or the freeze trap
    bool startTimer2 = false;  // the countdown after a shot or the explosion
    float RandomNR = 0;
    bool playerFallDead = false;

    // The countdowns by "DiffData": after a knock-out, and after a shot. Practice keeps the last
    // value (0 before the first knock-out, below 0 after a countdown ran out).
    static bool countdownFor(int difficulty, bool shot, float& seconds);

    void setTime();
    void setTime2();
    // The reset of her record at her return.
    void noArrow();

    void update(float dt) override;
    void playerFellDead() override { playerFallDead = true; }

    static void describe(engine::ClassInfo<HexlaReturn>& c);

private:
    void returnHexla();
};

}  // namespace game
