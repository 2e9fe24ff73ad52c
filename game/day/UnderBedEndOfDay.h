/*
 * Declares the component that carries a day from a capture under a bed to the next morning. Its
 * references fall into groups: the screen and controls, the two characters with their start
 * positions, the three beds, and the music and sounds. EndDayUnderBed works through them in order,
 * while the private helpers handle the beds and the rays.
 */
#pragma once
// The shorter end of the day when Hexla pulls the player from under a bed: black screen, the
// beds' views handed back, player and Hexla at their start positions, the next morning.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
class Transform;
class TouchLook;
}  // namespace engine

namespace game {

class AdsManager;
class BackgroundLoop;
class UnderBedView;
class ChaseRecord;
class NightmareHuntMusic;
class TeddyMusic;
class FallenPropReset;
class HideButton;
class UseRay;
class InteractionRay;

class UnderBedEndOfDay : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    engine::Ref<engine::Image> blackScreenTexture;
    Obj daysCountHolder;
    Obj playerBedAnim;
    Obj playerInBedCam;
    // Held as a record, not as a plain object, because the routine calls her reset methods on it.
    engine::Ref<ChaseRecord> Hexla;
    Obj Player;
    engine::Ref<engine::Transform> PlayerStartPos;
    engine::Ref<engine::Transform> HexlaStartPos;
    engine::Ref<engine::Transform> playerCam;
    Obj joystick;
    engine::Ref<engine::Image> joystickTexture;
    engine::Ref<engine::Image> joystickRingTexture;
    Obj crouchButton;
    Obj optionButton;
    Obj mittPrick;
    engine::Ref<FallenPropReset> furnitureHolder;
    // Handed to destroySprungTraps by beartrapDestroy.
    std::vector<Obj> beartraps;
    Obj allBedButtons;
    // Holder, view and button with the same number belong to one bed; leaveBeds relies on that
    // pairing of holders and views.
    Obj bedCam1Holder, bedCam2Holder, bedCam3Holder;
    engine::Ref<UnderBedView> bedCam1, bedCam2, bedCam3;
    engine::Ref<HideButton> bedButton1, bedButton2, bedButton3;
    engine::Ref<engine::TouchLook> playerStopscript;
    Obj playerStop;
    engine::Ref<UseRay> DoorHolder;
    engine::Ref<InteractionRay> PickUpHolder;
    Obj dropButtonHolder;
    Obj shootButtonHolder;
    Obj dropButton;
    engine::Ref<BackgroundLoop> soundHolder2;
    engine::Ref<TeddyMusic> teddyMusicHolder;
    engine::Ref<NightmareHuntMusic> hexlaHuntMusicHolder;
    Obj bastuSteamHolder;
    Obj spraySoundholder;
    Obj remoteAndSprayButtonParent;
    engine::Ref<AdsManager> ads;  // found when the component starts

    void start() override;
    // A routine with waits in it, so it has to be started as one to run to its end.
    engine::Routine EndDayUnderBed();
    void beartrapDestroy();

    static void describe(engine::ClassInfo<UnderBedEndOfDay>& c);

private:
    void leaveBeds();
    // Must be called again with false, or both rays stay blocked.
    void setRaysBlocked(bool blocked);
};

}  // namespace game
