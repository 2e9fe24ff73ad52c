#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/AdManager.h"
#include "game/shell/AdOpenSplash.h"
#include "game/shell/AdsManager.h"
#include "game/shell/ButtonClicks.h"
#include "game/shell/ConsentDialog.h"
#include "game/shell/DelayedPageLink.h"
#include "game/shell/FrameRateOverlays.h"
#include "game/shell/HostCallButton.h"
#include "game/shell/KorviAdsCalls.h"
#include "game/shell/MainMenu.h"
#include "game/shell/MakerPageButton.h"
#include "game/shell/MenuFades.h"
#include "game/shell/PauseMenu.h"
#include "game/shell/ServerAdsFetch.h"
#include "game/shell/SettingsScreen.h"
#include "game/shell/ShowAds.h"
#include "game/shell/TextInactivate.h"
#include "game/shell/clickPrivacyOption.h"

namespace game::shell {

void registerClasses(engine::Registry& r) {
    // The family takes a name of its own: its configurations take the class name itself.
    r.add<TextInactivate>("SlidingHint");  // TextInactivate, TextInactive2
    r.add<DestroyText>();
    r.add<TestFPS>();
    r.add<FPSDisplay>();
    r.add<FPS>();

    r.add<MenuTransitionSniffer>();
    r.add<QuitApp>();
    r.add<ClickPlayButton>();
    r.add<ClickContinueButton>();
    r.add<ClickContinueButton2>();
    r.add<clickBeartrapMenu>();
    r.add<soundEffectsMenu>();
    r.add<PlayOnlineController>();
    r.add<ClickOptionButton>();
    r.add<InertMenuComponent>();  // the old touch buttons and the empty menu components
    r.add<fadeText>();
    r.add<fadeText1>();
    r.add<checkIfEnabled>();
    r.add<movHead>();

    r.add<dropDownOptions>();
    r.add<DiffEasyTextCheck>();
    r.add<OptionToggle>();  // FogOnOff, LocksOnOff
    r.add<nightmareOnOff>();
    r.add<ClickOnOffMusic>();
    r.add<graphicsSettings>();
    r.add<setGameQuality>();
    r.add<ArabicFix>();

    r.add<OptionMenuSniffer>();
    r.add<clickOptionButtonIG>();
    r.add<closeOptionMenuIG>();
    r.add<backToMenu>();
    r.add<FetchAds>();
    r.add<SceneStartReset>();  // BackToMenu, LoadVideos, PlayVideoAds

    r.add<AdsManager>();
    r.add<KorviAdsCalls>();
    r.add<ServerAdsFetch>();
    r.add<AdOpenSplash>();
    r.add<AdManager>();
    r.add<ShowAds>();

    r.add<ButtonClicks>();
    r.add<ConsentDialog>();  // CheckingGDPR, CheckingGDPRoption
    r.add<clickPrivacyOption>();
    r.add<MakerPageButton>();  // clickMoreInfo, clickMoreInfo2
    r.add<DelayedPageLink>();  // Policy, MoreGames
    r.add<HostCallButton>();   // clickQuitButton, ClickMoregamesButton
}

}  // namespace game::shell
