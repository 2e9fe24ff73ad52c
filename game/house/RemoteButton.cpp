/*
 * Turns a click on the remote into an unlocking when the player is near the lock, or a hint when
 * not. doorUnlocked separates the cases: once it is set, a click does neither, and nothing here
 * clears it. The click effect is requested in every case.
 */
#include "game/house/RemoteButton.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/house/RemoteHintTimer.h"
#include "game/house/RemoteLockZone.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void RemoteButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void RemoteButton::OnButtonClick() {
    RemoteLockZone* zone = doorLock.get();
    // A missing zone counts as not near, so a locked door stays locked and the click leads to the
    // hint.
    bool near = zone && zone->playerNearDoorLock;
    if (near && !doorUnlocked) {
        doorUnlocked = true;
        if (engine::GameObject* d = door.get()) d->setTag("smalldoorClosed");
        setActive(doorLockOpen, true);
        setActive(doorLockClosed, false);
        setActive(doorLockCollider, false);
        setActive(lockSound, true);
        // The components are red, green, blue and alpha, so the lamp turns opaque green.
        if (engine::MeshRenderer* r = lamp.get()) r->setColor({0, 1, 0, 1});
    } else if (!near && !doorUnlocked) {
        setActive(needToGetCloserText, true);
        if (RemoteHintTimer* hint = remoteTextHolder.get()) hint->showHint();
    }
    if (SoundEffects* s = soundHolder.get()) s->clickRemote();
}

void RemoteButton::describe(engine::ClassInfo<RemoteButton>& c) {
    FIELD(c, doorLock);
    FIELD(c, lamp);
    FIELD(c, doorLockCollider);
    FIELD(c, lockSound);
    FIELD(c, door);
    FIELD(c, doorLockOpen);
    FIELD(c, doorLockClosed);
    FIELD(c, soundHolder);
    FIELD(c, needToGetCloserText);
    FIELD(c, remoteTextHolder);
    FIELD(c, doorUnlocked);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
