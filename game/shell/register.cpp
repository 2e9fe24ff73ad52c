#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/AdNetworkChoice.h"
#include "game/shell/AdsManager.h"
#include "game/shell/AppOpenAdStarter.h"
#include "game/shell/ArabicLabelShaper.h"
#include "game/shell/BetweenScenesValues.h"
#include "game/shell/ClickPlayButton.h"
#include "game/shell/ConsentDialog.h"
#include "game/shell/ContinuePanelButton.h"
#include "game/shell/DelayedPageLink.h"
#include "game/shell/DestroyText.h"
#include "game/shell/DifficultyCaption.h"
#include "game/shell/DifficultyDropdown.h"
#include "game/shell/FrameRateSampler.h"
#include "game/shell/FrameRateText.h"
#include "game/shell/FrameTimeLabel.h"
#include "game/shell/HostCallButton.h"
#include "game/shell/InertAdManager.h"
#include "game/shell/InertMenuComponent.h"
#include "game/shell/InertShowAds.h"
#include "game/shell/KorviAdsCalls.h"
#include "game/shell/MakerPageButton.h"
#include "game/shell/MenuBearTrap.h"
#include "game/shell/MenuClickSounds.h"
#include "game/shell/MenuHeadTurn.h"
#include "game/shell/MenuPanels.h"
#include "game/shell/MenuReturn.h"
#include "game/shell/MenuSoundReset.h"
#include "game/shell/MusicToggle.h"
#include "game/shell/NightmareToggle.h"
#include "game/shell/OldOptionsButton.h"
#include "game/shell/OnlinePanel.h"
#include "game/shell/OptionToggle.h"
#include "game/shell/PauseButton.h"
#include "game/shell/PauseCloseButton.h"
#include "game/shell/PauseExitButton.h"
#include "game/shell/PauseMenu.h"
#include "game/shell/PlayButtonFade.h"
#include "game/shell/PlayButtonReady.h"
#include "game/shell/PrivacyButton.h"
#include "game/shell/QualityApplier.h"
#include "game/shell/QualityDropdown.h"
#include "game/shell/QuitDialog.h"
#include "game/shell/SceneStartReset.h"
#include "game/shell/SlidingHint.h"
#include "game/shell/SplashLogo.h"
#include "game/shell/StartButton.h"
#include "game/shell/TextFadeOut.h"
#include "game/shell/TrailerShot.h"

namespace game::shell {

void registerClasses(engine::Registry& r) {
    r.add<SplashLogo>("splashScreenStart");
    r.add<TrailerShot>("StartTrailer");
    r.add<BetweenScenesValues>();
    // The family takes a name of its own: its configurations take the class's own name.
    r.add<SlidingHint>("SlidingHint");  // TextInactivate, TextInactive2
    r.add<DestroyText>();
    r.add<FrameRateSampler>("TestFPS");
    r.add<FrameTimeLabel>("FPSDisplay");
    r.add<FrameRateText>("FPS");

    r.add<MenuPanels>("MenuTransitionSniffer");
    r.add<QuitDialog>("QuitApp");
    r.add<ClickPlayButton>();
    r.add<StartButton>("ClickContinueButton");
    r.add<ContinuePanelButton>("ClickContinueButton2");
    r.add<MenuBearTrap>("clickBeartrapMenu");
    r.add<MenuSoundReset>("soundEffectsMenu");
    r.add<OnlinePanel>("PlayOnlineController");
    r.add<OldOptionsButton>("ClickOptionButton");
    r.add<InertMenuComponent>();  // the old touch buttons and the empty menu components
    r.add<PlayButtonFade>("fadeText");
    r.add<TextFadeOut>("fadeText1");
    r.add<PlayButtonReady>("checkIfEnabled");
    r.add<MenuHeadTurn>("movHead");

    r.add<DifficultyDropdown>("dropDownOptions");
    r.add<DifficultyCaption>("DiffEasyTextCheck");
    r.add<OptionToggle>();  // FogOnOff, LocksOnOff
    r.add<NightmareToggle>("nightmareOnOff");
    r.add<MusicToggle>("ClickOnOffMusic");
    r.add<QualityDropdown>("graphicsSettings");
    r.add<QualityApplier>("setGameQuality");
    r.add<ArabicLabelShaper>("ArabicFix");

    r.add<PauseMenu>("OptionMenuSniffer");
    r.add<PauseButton>("clickOptionButtonIG");
    r.add<PauseCloseButton>("closeOptionMenuIG");
    r.add<PauseExitButton>("backToMenu");
    r.add<MenuReturn>("FetchAds");
    r.add<SceneStartReset>();  // BackToMenu, LoadVideos, PlayVideoAds

    r.add<AdsManager>();
    r.add<KorviAdsCalls>();
    r.add<AdNetworkChoice>("ServerAdsFetch");
    r.add<AppOpenAdStarter>("AdOpenSplash");
    r.add<InertAdManager>("AdManager");
    r.add<InertShowAds>("ShowAds");

    r.add<MenuClickSounds>("ButtonClicks");
    r.add<ConsentDialog>();  // CheckingGDPR, CheckingGDPRoption
    r.add<PrivacyButton>("clickPrivacyOption");
    r.add<MakerPageButton>();  // clickMoreInfo, clickMoreInfo2
    r.add<DelayedPageLink>();  // Policy, MoreGames
    r.add<HostCallButton>();   // clickQuitButton, ClickMoregamesButton
}

}  // namespace game::shell
