#pragma once
// The statue the freeze trap leaves in Hexla's place ("HexlaBreak"). It stands `fadeStartTime`
// (15 s on Extreme), or until it topples onto the floor, then breaks: its body, head and arms
// come loose and fall, and it cracks. 5 s after the wait it starts her return's countdown and its
// pieces are gone.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FrozenStatue : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> leftArm;
    engine::Ref<engine::GameObject> RightArm;
    SoundClip crashLjud;
    bool haveBreaked = false;
    float fadeStartTime = 0;

    static constexpr float kExtremeWait = 15;
    static constexpr float kPiecesLast = 5;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    // Breaks it, once.
    void startBrake();
    engine::Routine Destroytimer();

    static void describe(engine::ClassInfo<FrozenStatue>& c);

private:
    engine::Routine standThenBreak();
    Source source_;
};

}  // namespace game
