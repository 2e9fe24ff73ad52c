#pragma once
// The security camera over the prison cell, once per scene: the player walking under it is shut
// in (the cell door shuts and locks, Hexla and the interaction ray are told, the cell-door zone
// wakes), the alarm lamp starts blinking, and the cell's four noise objects come on one after
// another, 15 s apart, the alarm falling silent with the last. Hexla walking in under it lets the
// player out of her record of the cell.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;
class InteractionRay;
class AlarmLamp;
class PrisonCellDoor;

class CellCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> noiceObject1;
    engine::Ref<engine::GameObject> noiceObject2;
    engine::Ref<engine::GameObject> noiceObject3;
    engine::Ref<engine::GameObject> noiceObject4;
    bool camSee = false;
    bool camActivated = false;
    bool doorClosed = false;
    engine::Ref<EnemyAIHexla> Hexla;
    engine::Ref<InteractionRay> player;
    engine::Ref<engine::GameObject> doorTrigger;
    engine::Ref<engine::GameObject> planka1;
    engine::Ref<engine::GameObject> planka2;
    engine::Ref<engine::GameObject> planka3;
    engine::Ref<AlarmLamp> cameraAlarm;
    engine::Ref<engine::GameObject> galler;  // nothing reads these two
    engine::Ref<engine::GameObject> gallerColliders;
    engine::Ref<PrisonCellDoor> prisonDoor;

    static constexpr float kNoiseGap = 15;

    void onTriggerEnter(engine::Collider& other) override;
    void onDisable() override;
    engine::Routine watch(bool player, bool hexla);

    static void describe(engine::ClassInfo<CellCamera>& c);
};

}  // namespace game
