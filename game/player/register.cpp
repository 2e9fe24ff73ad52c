#include "game/player/register.h"

#include "engine/scene/registry.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/HideButton.h"
#include "game/player/InputController.h"
#include "game/player/Joystick.h"
#include "game/player/MinorComponents.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/Sensitivity.h"
#include "game/player/bedTrigger.h"
#include "game/player/hideCrouchButton.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game::player {

void registerClasses(engine::Registry& r) {
    r.add<FPSControllerNEW>();
    r.add<Joystick>();
    r.add<Footsteps>();
    r.add<InputController>();
    r.add<playerCrawl>();
    r.add<hideCrouchButton>();
    r.add<playerInBeartrap>();
    r.add<PlayerFreeze>();
    r.add<HideButton>();
    r.add<bedTrigger>();
    r.add<SensitivitySlider>();
    r.add<saveSensitivityData>();
    r.add<SaveSensitivityData>();
    r.add<pushRigidbody>();
    r.add<playerLandBR>();
    r.add<InvinsibleObj>();
    r.add<SlowMotion>();
    r.add<checkMapFloor>();
    r.add<HealthBarStretch>();
    r.add<checkplayerPos>();
    r.add<EmptyPlayerComponent>();  // SetRotationHead, PlayerHealthOwn, FlashlightButton
}

}  // namespace game::player
