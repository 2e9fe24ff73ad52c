#pragma once
// Hexla's return after a knock-out. Only its record is here yet: the capture sequences set
// `playerFallDead` (playerFellDead); the countdown and the return come with the knock-outs.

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
    bool startTimer = false;
    bool startTimer2 = false;
    float RandomNR = 0;
    bool playerFallDead = false;

    void playerFellDead() override { playerFallDead = true; }

    static void describe(engine::ClassInfo<HexlaReturn>& c);
};

}  // namespace game
