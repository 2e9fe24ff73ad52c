/*
 * Declares a record of references, sound clips and flags with public members, through which other
 * components pass requests and state. pressOpenDoor, for one, writes openTheDoor and playSound
 * directly.
 */
#pragma once
// The use ray and the door button. Only its record is here yet: the capture sequences and the
// end of the day write `playerTaken`; the ray comes with the doors.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
// Enough for the reference parameter of describe.
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class openDoors : public engine::Component {
public:
    int layerMask = 256;
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> openDoorButton;
    engine::Ref<engine::GameObject> removeBTButton;
    bool resetBTbutton = false;
    engine::Ref<engine::GameObject> doorRay;
    // Raised by pressOpenDoor::TaskOnClick as a request; the click itself opens nothing.
    bool openTheDoor = false;
    bool playerTaken = false;
    bool removeBeartrap = false;
    engine::Ref<engine::GameObject> footstepScriptHolder;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> microSparks;
    SoundClip doorLocked;
    SoundClip microDoor;
    SoundClip fingerFan;
    SoundClip giljotinLjud;
    SoundClip doorLockedLjud;
    // A sound clip, whereas openDoorButton and removeBTButton above are game objects.
    SoundClip secretDoorButton;
    SoundClip garagePortSound;
    SoundClip bakluckaLocked;
    SoundClip brokenCarDoor;
    SoundClip switchOnOff;
    SoundClip bastuBomNer;
    SoundClip bokhyllaLjud;
    SoundClip crowAttack;
    SoundClip burDoor;
    SoundClip moveGaller;
    // Cleared by the same click that raises openTheDoor.
    bool playSound = false;
    engine::Ref<engine::GameObject> bloodScreenHolder;
    bool playerFanHurt = false;
    bool garageportLock = false;
    engine::Ref<engine::GameObject> garageportAnimHolder;
    engine::Ref<engine::GameObject> carSensorFront;
    engine::Ref<engine::GameObject> needCarkeyText;
    engine::Ref<engine::GameObject> garageportLockedText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    // Two independent flags; nothing in the record stops both from being true at once.
    bool canJumpOut = false;
    bool canJumpIn = false;
    engine::Ref<engine::GameObject> camOutToIn;
    engine::Ref<engine::GameObject> camInToOut;
    engine::Ref<engine::GameObject> winController;
    engine::Ref<engine::GameObject> checkPcrouch;
    engine::Ref<engine::GameObject> giljotin;
    engine::Ref<engine::GameObject> secretDoor;

    // A new member needs its own FIELD line in describe, with optional() if it is a reference or
    // clip that may stay empty.
    static void describe(engine::ClassInfo<openDoors>& c);
};

}  // namespace game
