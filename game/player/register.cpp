#include "game/player/register.h"

#include "engine/scene/registry.h"
#include "game/player/CrouchButton.h"
#include "game/player/CrouchButtonHideZone.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/player/HeadBobSwitch.h"
#include "game/player/HideButton.h"
#include "game/player/HideButtonZone.h"
#include "game/player/HurtOverlays.h"
#include "game/player/Joystick.h"
#include "game/player/MinorComponents.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/Sensitivity.h"

namespace game::player {

void registerClasses(engine::Registry& r) {
    r.add<FirstPersonController>("FPSControllerNEW");
    r.add<Joystick>();
    r.add<Footsteps>();
    r.add<HeadBobSwitch>("InputController");
    r.add<CrouchButton>("playerCrawl");
    r.add<CrouchButtonHideZone>("hideCrouchButton");
    r.add<HurtOverlays>("playerInBeartrap");
    r.add<PlayerFreeze>();
    r.add<HideButton>();
    r.add<HideButtonZone>("bedTrigger");
    r.add<SensitivitySlider>();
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
