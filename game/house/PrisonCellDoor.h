#pragma once
// The prison cell's door ("prisonDoorOpenClose"). The camera in the cell shuts it behind the
// player by playing its close clip; a second later it is locked, and 30 s on the sparkles show
// the springs still in. Hexla opens it when she comes for the player. Once the interaction ray
// has taken both springs off, the door falls out of its frame and the cell stays open.
//
// Its clips drive it: each frame it notices the open or close clip that someone else started.
// The trigger inside the cell (`doorTrigger`, with a CellDoorTrigger) tells it who walks in.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace engine {
class Collider;
}

namespace game {

class AlarmLamp;
class ChaseRecord;

class PrisonCellDoor : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;

    bool DoorOpen = true;
    bool DoorMoving = false;
    engine::AssetRef<engine::AudioClip> doorOpen;
    engine::AssetRef<engine::AudioClip> doorClose;
    bool doorLocked = false;   // the rattle's latch; the camera sets it as it shuts the cell
    bool sprint1Bort = false;  // written by the interaction ray
    bool sprint2Bort = false;
    Obj sprint1;  // "Sprint1"
    Obj sprint2;  // "Sprint2"
    bool doorFree = false;
    Obj sparcle1;  // "Sparkle1"
    Obj sparcle2;  // "Sparkle2"
    Obj galler;
    Obj gallerColliders;
    Obj doorTrigger;
    Obj camSeeTrigger;
    engine::Ref<AlarmLamp> camSound;  // the lamp over the cell, silenced as the door falls
    engine::Ref<ChaseRecord> hexla;

    static constexpr float kMoveTime = 1;
    static constexpr float kHintAfter = 30;
    static constexpr float kFallAfter = 2;
    static constexpr float kGoneAfter = 15;

    void start() override;
    void update(float dt) override;
    // A collider entered the trigger inside the cell.
    void cellTriggerEntered(engine::Collider& other);

    engine::Routine timerDooropen();
    engine::Routine timerDoorclosed();
    engine::Routine doorLoose();
    // The rattle of the locked door needs nothing more than its latch.
    void timerDoorlocked() {}

    static void describe(engine::ClassInfo<PrisonCellDoor>& c);

private:
    // The spring or sparkle, while an object of its scene name still stands.
    engine::GameObject* standing(const Obj& o, const char* name);
    Clips clips_;  // the door's own, watched every frame
    Source source_;
};

// The trigger inside the cell: hands what enters to the cell's door.
class CellDoorTrigger : public engine::Component {
public:
    engine::Ref<PrisonCellDoor> door;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CellDoorTrigger>& c);
};

}  // namespace game
