#pragma once
// The use ray on the player's view. Every frame it casts 4 m ahead and looks the tag of what it
// hits up in its table: the row decides whether the door button shows and what a press does. A
// press (`openTheDoor`, set by the door button) stays pending until the ray sees nothing, a floor
// or an untagged object, or a row clears it; `playSound` lets each press act at most once on the
// rows that must not repeat (rattles, switches, levers).
//
// The ray never calls a script of what it hits: it plays a named clip on it (the openable then
// reacts by itself), writes flags of the components named in its fields and re-tags objects.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace engine {
class NavMeshObstacle;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChaseRecord;
class HeldItems;
class HurtOverlays;
class GarageFrontSensor;
class PlayerWindowController;
class CrouchButton;
class CagedCrow;

class UseRay : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Sound = SoundClip;

    int layerMask = 256;  // complemented once when it starts: every layer but these
    engine::Ref<ChaseRecord> hexla;
    engine::Ref<HeldItems> gameController;
    Obj openDoorButton;
    Obj removeBTButton;
    bool resetBTbutton = false;
    Obj doorRay;  // the ray runs from here along its forward axis
    bool openTheDoor = false;
    bool playerTaken = false;  // written by the captures, the exit door and the end of day
    bool removeBeartrap = false;
    Obj footstepScriptHolder;  // the camera, with the clip "playerHurt"
    Obj player;
    Obj joystick;
    Obj microSparks;
    Sound microDoor;
    Sound fingerFan;
    Sound giljotinLjud;
    Sound doorLockedLjud;
    Sound secretDoorButton;
    Sound garagePortSound;
    Sound bakluckaLocked;
    Sound brokenCarDoor;
    Sound switchOnOff;
    Sound bastuBomNer;
    Sound bokhyllaLjud;
    Sound crowAttack;
    Sound burDoor;
    Sound moveGaller;
    bool playSound = false;
    engine::Ref<HurtOverlays> bloodScreenHolder;
    bool playerFanHurt = false;
    bool garageportLock = false;  // the padlock is off: written by the item ray
    Obj garageportAnimHolder;
    engine::Ref<GarageFrontSensor> carSensorFront;
    Obj needCarkeyText;
    Obj garageportLockedText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool canJumpOut = false;  // written by the window's zones
    bool canJumpIn = false;
    Obj camOutToIn;
    Obj camInToOut;
    engine::Ref<PlayerWindowController> winController;
    engine::Ref<CrouchButton> checkPcrouch;
    Obj giljotin;
    Obj secretDoor;
    Obj secretDoorTrigger;
    Obj bastuSpak;
    engine::Ref<engine::ParticleSystem> bastuSteam;
    Obj bastuBom;
    Obj bastuDoor;
    engine::Ref<engine::NavMeshObstacle> bastuDoorCarv;
    Obj noiceObjectBastu;
    bool droppedNoiceObj = false;
    Obj tavelspak;
    Obj bokhylla;  // has its own sound source
    bool playerTrySteal = false;
    engine::Ref<CagedCrow> Crow;

    static constexpr float kRayLength = 4;
    static constexpr float kTextSeconds = 3;
    static constexpr const char* kNotOpenable = "OpenDoor see a different item not openable";

    void start() override;
    void update(float dt) override;

    engine::Routine crowAttackPlayer();
    engine::Routine bastuBommenNere();
    engine::Routine bastuBommenUppe();

    static void describe(engine::ClassInfo<UseRay>& c);

    // The rows of the tag table: the pass looks the hit object's tag up here.
    enum class Special {
        None,
        CarBoot,
        GaragePort,
        Microwave,
        Fan,
        Window,
        GuillotineLever,
        SecretDoorButton,
        SaunaSwitchOff,
        SaunaSwitchOn,
        SaunaBarUp,
        SaunaBarDown,
        BrokenCarDoor,
        GloveBox,
        CrowsItem,
        PaintingLever,
        CageDoor,
        Grille,
    };
    struct Row;
    static const Row* row(std::string_view tag);

private:
    void applyRow(engine::GameObject& hit);
    void show();
    void hide();
    void clear() { openTheDoor = false; }
    // A press that has not acted yet on a row that acts once; marks it used.
    bool pressOnce();
    void oneShot(const Sound& clip);
    void refuse(engine::GameObject* text, const Sound& clip);
    void hurtPlayer();
    void specialRow(Special which, engine::GameObject& hit);
    void windowRow();
    // The delayed re-tags of the sauna bar and the crow's item must finish even when the player's
    // rig is switched off meanwhile (hiding, the window, the end of day), so they run on an
    // object that stays in the world.
    engine::Component& delayedHost();

    Source source_;
    uint32_t mask_ = 0;
    engine::Ref<engine::Component> host_;
    engine::Ref<engine::GameObject> loggedOn_;  // the object the last "not openable" line was for
};

}  // namespace game
