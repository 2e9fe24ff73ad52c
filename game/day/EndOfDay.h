#pragma once
// The end of the day after a capture: fades to black, rewinds the death camera, puts the player
// and Hexla back at their start positions, clears Hexla's chase, resets the prison, the hiding
// places, the spider and the buttons, starts the furniture reset and the next morning, closes
// every door and drawer and removes the sprung bear traps.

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
class AudioSource;
}  // namespace engine

namespace game {

class AdsManager;
class BackgroundLoop;
class ChaseRecord;
class NightmareHuntMusic;
class TeddyMusic;
class FallenPropReset;
class HideButton;
class CarSeatButton;
class UseRay;
class InteractionRay;
class AtticSpider;

class DayController;

class EndOfDay : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::Image> blackScreenTexture;
    engine::Ref<engine::GameObject> daysCountHolder;
    engine::Ref<engine::GameObject> playerBedAnim;
    engine::Ref<engine::GameObject> playerInBedCam;
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::Transform> PlayerStartPos;
    engine::Ref<engine::Transform> HexlaStartPos;
    engine::Ref<engine::Transform> playerCam;
    engine::Ref<engine::Transform> playerHead;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::Image> joystickTexture;
    engine::Ref<engine::Image> joystickRingTexture;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> optionButton;
    engine::Ref<engine::GameObject> mittPrick;
    engine::Ref<engine::TouchLook> playerStopscript;
    engine::Ref<engine::GameObject> playerStop;
    engine::Ref<engine::GameObject> swipe;
    engine::Ref<FallenPropReset> furnitureHolder;
    engine::Ref<UseRay> DoorHolder;
    engine::Ref<InteractionRay> PickUpHolder;
    std::vector<engine::Ref<engine::GameObject>> beartraps;
    engine::Ref<engine::GameObject> bedButton1;
    engine::Ref<engine::GameObject> bedButton2;
    engine::Ref<engine::GameObject> bedButton3;
    engine::Ref<engine::GameObject> dropButtonHolder;
    engine::Ref<engine::GameObject> shootButtonHolder;
    engine::Ref<HideButton> coffinButton1;
    engine::Ref<HideButton> coffinButton2;
    engine::Ref<CarSeatButton> carButton;
    engine::Ref<engine::Image> trapButtonUI;
    engine::Ref<engine::GameObject> trapButton;
    engine::Ref<engine::GameObject> trapBar;
    bool enDayStart = false;
    engine::Ref<BackgroundLoop> soundHolder2;
    engine::Ref<BackgroundLoop> Sound1;
    engine::Ref<BackgroundLoop> Sound2;
    engine::Ref<BackgroundLoop> Sound3;
    engine::Ref<engine::GameObject> cameraSee;
    engine::Ref<engine::GameObject> prisonDoorTrigger;
    engine::Ref<engine::GameObject> prisonDoor;
    engine::Ref<engine::GameObject> prisonGaller;
    engine::Ref<engine::GameObject> prisonGallerColliders;
    engine::Ref<TeddyMusic> teddyMusicHolder;
    engine::Ref<NightmareHuntMusic> hexlaHuntMusicHolder;
    engine::Ref<engine::GameObject> brunnsvevButton;
    engine::Ref<engine::GameObject> bastuSteamHolder;
    engine::Ref<AtticSpider> Spider;
    engine::Ref<engine::GameObject> HexlaEyeLock;
    engine::Ref<engine::GameObject> HexlaBlindSensor;
    engine::Ref<engine::GameObject> spraySoundHolder;
    engine::Ref<engine::GameObject> sprayButton;
    engine::Ref<engine::GameObject> remoteButton;
    engine::Ref<engine::GameObject> remoteAndSprayButtonParent;
    // Found when the component starts (none of them is set in the scene).
    engine::Ref<AdsManager> ads;
    engine::Ref<DayController> DayCounterFetcher;
    engine::Ref<engine::AudioSource> SkibidiSound;

    static constexpr float kStartFov = 60;
    static constexpr float kRewindSpeed = -50;

    void start() override;
    engine::Routine EndDay();
    void beartrapDestroy();

    static void describe(engine::ClassInfo<EndOfDay>& c);

private:
    void reset();
};

// Shared by both ends of the day: the sprung traps are found by their tag and destroyed.
void destroySprungTraps(engine::World& w, std::vector<engine::Ref<engine::GameObject>>& list);
// Finds the ad hub by its object name; empty when there is none.

}  // namespace game
