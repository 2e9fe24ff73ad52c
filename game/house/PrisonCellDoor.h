#pragma once
// The prison cell's door. Declared here with the fields its own Part lists, so that the
// interaction ray can mark its springs as removed through a typed reference; the door itself
// comes with the prison and steel doors.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace game {

class PrisonCellDoor : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;

    bool DoorOpen = true;
    bool DoorMoving = false;
    engine::AssetRef<engine::AudioClip> doorOpen;
    engine::AssetRef<engine::AudioClip> doorClose;
    bool doorLocked = false;
    bool sprint1Bort = false;  // written by the interaction ray
    bool sprint2Bort = false;
    Obj sprint1;
    Obj sprint2;
    bool doorFree = false;
    Obj sparcle1;
    Obj sparcle2;
    Obj galler;
    Obj gallerColliders;
    Obj doorTrigger;
    Obj camSeeTrigger;
    Obj camSound;
    Obj hexla;

    static void describe(engine::ClassInfo<PrisonCellDoor>& c);
};

}  // namespace game
