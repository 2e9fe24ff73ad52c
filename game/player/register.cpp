/*
 * Adds the player folder's component types to the registry. Where a string is passed, the type is
 * registered under that name, which can differ from its C++ name. Lookups by registered class
 * name, such as bridge::componentByName, depend on these strings, so renaming a C++ type should
 * leave its string as it is.
 */
#include "game/player/register.h"

#include "engine/scene/registry.h"
#include "game/player/CrouchButton.h"
#include "game/player/CrouchButtonHideZone.h"
#include "game/player/DrawAfterOpaque.h"
#include "game/player/EmptyPlayerComponent.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/player/HeadBobSwitch.h"
#include "game/player/HealthBarStretch.h"
#include "game/player/HideButton.h"
#include "game/player/HideButtonZone.h"
#include "game/player/HideZone.h"
#include "game/player/HurtOverlays.h"
#include "game/player/Joystick.h"
#include "game/player/LandingSpotSound.h"
#include "game/player/LooseBodyPusher.h"
#include "game/player/PlayerFloorRecord.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/PlayerPositionRecord.h"
#include "game/player/SensitivityHolder.h"
#include "game/player/SensitivitySlider.h"
#include "game/player/SlowMotion.h"
#include "game/player/UnusedSensitivityHolder.h"

namespace game::player {

void registerClasses(engine::Registry& r) {
    r.add<FirstPersonController>("FPSControllerNEW");
    // No string is passed here, so this line holds no name apart from the C++ type itself.
    r.add<Joystick>();
    r.add<Footsteps>();
    r.add<HeadBobSwitch>("InputController");
    r.add<CrouchButton>("playerCrawl");
    r.add<CrouchButtonHideZone>("hideCrouchButton");
    r.add<HurtOverlays>("playerInBeartrap");
    r.add<PlayerFreeze>().standIn("the freeze effect");
    r.add<HideButton>();
    r.add<HideButtonZone>("bedTrigger");
    r.add<HideZone>();  // hideTrigger, gardeTrigger, closePrisonDoorSimple
    r.add<SensitivitySlider>();
    // This name and the next differ just in the case of their first letter, yet belong to
    // different types: the lower-case one carries the slider's value across scenes, the other
    // merely keeps its object loaded. Keep the case exact.
    r.add<SensitivityHolder>("saveSensitivityData");
    r.add<UnusedSensitivityHolder>("SaveSensitivityData");
    r.add<LooseBodyPusher>("pushRigidbody");
    r.add<LandingSpotSound>("playerLandBR");
    r.add<DrawAfterOpaque>("InvinsibleObj");
    r.add<SlowMotion>();
    r.add<PlayerFloorRecord>("checkMapFloor");
    r.add<HealthBarStretch>();
    r.add<PlayerPositionRecord>("checkplayerPos");
    r.add<EmptyPlayerComponent>();  // SetRotationHead, PlayerHealthOwn, FlashlightButton
}

}  // namespace game::player
