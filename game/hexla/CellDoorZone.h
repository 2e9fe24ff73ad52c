#pragma once
// The zone in the prison cell's doorway. The first time Hexla walks in (not seeing the player)
// she shuts the door behind the jailed player: she counts as arrived, searches for 4 s and
// laughs, and the cell's noises and alarm fall silent; each later time the door counts as open
// again. The player walking out through it is free, and from then on the zone lets her pass.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;
class AlarmLamp;

class CellDoorZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> prisonDoor;  // nothing reads it
    engine::Ref<EnemyAIHexla> hexla;
    engine::Ref<engine::GameObject> hexlaEyes;     // nothing reads it
    engine::Ref<engine::GameObject> noiceObjects;  // the parent of the camera's noise objects
    engine::Ref<engine::GameObject> planka1;       // nothing reads these three
    engine::Ref<engine::GameObject> planka2;
    engine::Ref<engine::GameObject> planka3;
    bool doorClosed = false;
    engine::Ref<AlarmLamp> camSound;
    bool firstTime = false;
    bool playerEscaped = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CellDoorZone>& c);
};

}  // namespace game
