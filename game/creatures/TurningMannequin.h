#pragma once
// The mannequin that turns to watch the player: each time the player walks into its zone it
// follows the player round in the horizontal plane for 5 s, the first time with its creak, and
// it is gone 35 s after the first time.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SoundEffects;

class TurningMannequin : public engine::Component {
public:
    bool startStopMoving = false;  // turning
    bool soundPlayed = false;
    engine::Ref<engine::Transform> player;           // "Player", found at start
    int damping = 2;                                 // how fast it turns after the player
    engine::Ref<SoundEffects> soundHolder;           // "SoundEffects", found at start
    engine::Ref<engine::GameObject> gameController;  // "GameController", found at start; not read

    static constexpr float kWatchTime = 5;
    static constexpr float kGoneAfter = 30;  // after the watch

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine Timer();

    static void describe(engine::ClassInfo<TurningMannequin>& c);
};

}  // namespace game
