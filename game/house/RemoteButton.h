#pragma once
// The remote's on-screen button ("UseRemote"). Pressed by the small door's lock, it unlocks the
// door for good: the door takes the small door's closed tag (the use ray can open it now), the
// lock shows itself open, its collider goes, its sound plays and its lamp turns green. Pressed
// away from the lock while the door is still locked, it shows the hint to get closer. Every press
// clicks.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
class MeshRenderer;
}  // namespace engine

namespace game {

class RemoteLockZone;
class RemoteHintTimer;
class SoundEffects;

class RemoteButton : public engine::Component {
public:
    engine::Ref<RemoteLockZone> doorLock;
    engine::Ref<engine::MeshRenderer> lamp;  // the lock's lamp
    engine::Ref<engine::GameObject> doorLockCollider;
    engine::Ref<engine::GameObject> lockSound;                     // its sound plays as it comes on
    engine::Ref<engine::GameObject> door;                          // the small door, "smalldoorLocked" until unlocked
    engine::Ref<engine::GameObject> doorLockOpen, doorLockClosed;  // the lock's two looks
    engine::Ref<SoundEffects> soundHolder;
    engine::Ref<engine::GameObject> needToGetCloserText;
    engine::Ref<RemoteHintTimer> remoteTextHolder;
    bool doorUnlocked = false;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<RemoteButton>& c);
};

}  // namespace game
