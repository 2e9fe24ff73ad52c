#include "game/player/register.h"

#include "engine/scene/registry.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/HideButton.h"
#include "game/player/InputController.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/hideCrouchButton.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game::player {

void registerClasses(engine::Registry& r) {
    FPSControllerNEW::describe(r.add<FPSControllerNEW>("FPSControllerNEW"));
    Joystick::describe(r.add<Joystick>("Joystick"));
    Footsteps::describe(r.add<Footsteps>("Footsteps"));
    InputController::describe(r.add<InputController>("InputController"));
    playerCrawl::describe(r.add<playerCrawl>("playerCrawl"));
    hideCrouchButton::describe(r.add<hideCrouchButton>("hideCrouchButton"));
    playerInBeartrap::describe(r.add<playerInBeartrap>("playerInBeartrap"));
    PlayerFreeze::describe(r.add<PlayerFreeze>("PlayerFreeze"));
    HideButton::registerConfigurations(r);
}

}  // namespace game::player
