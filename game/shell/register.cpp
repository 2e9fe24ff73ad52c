/*
 * Ties the shell's component classes to the names the registry knows them by. A call with a string
 * gives the name here; where a call without one covers several names, they are listed beside it.
 * The groups follow the parts of the shell: splash and hints, menu, settings, pause, ads, then
 * sounds, consent and links. Renaming a C++ class leaves its string alone, and the string has to
 * stay as it is for whatever refers to it.
 */
#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/AdNetworkChoice.h"
#include "game/shell/AdsManager.h"
#include "game/shell/AppOpenAdStarter.h"
#include "game/shell/ConsentDialog.h"
#include "game/shell/DelayedPageLink.h"
#include "game/shell/FrameRateOverlays.h"
#include "game/shell/HostCallButton.h"
#include "game/shell/InertAdManager.h"
#include "game/shell/InertShowAds.h"
#include "game/shell/KorviAdsCalls.h"
#include "game/shell/MainMenu.h"
#include "game/shell/MakerPageButton.h"
#include "game/shell/MenuClickSounds.h"
#include "game/shell/MenuFades.h"
#include "game/shell/PauseMenu.h"
#include "game/shell/PrivacyButton.h"
#include "game/shell/SettingsScreen.h"
#include "game/shell/SlidingHint.h"
#include "game/shell/SplashLogo.h"
#include "game/shell/TrailerShot.h"

namespace game::shell {

void registerClasses(engine::Registry& r) {
    // The string and the C++ name need not resemble each other, so search for both when tracing a
    // component.
    r.add<SplashLogo>("splashScreenStart");
    r.add<TrailerShot>("StartTrailer");
    // The family takes a name of its own: its configurations take the class name itself.
    r.add<SlidingHint>("SlidingHint");  // TextInactivate, TextInactive2
    r.add<DestroyText>();
    r.add<FrameRateSampler>("TestFPS");
    r.add<FrameTimeLabel>("FPSDisplay");
    r.add<FrameRateText>("FPS");

    r.add<MenuPanels>("MenuTransitionSniffer");
    r.add<QuitDialog>("QuitApp");
    r.add<ClickPlayButton>();
    // StartButton and ContinuePanelButton are separate classes although their strings differ only
    // by the final 2. Elsewhere such a pair is one class, as with clickMoreInfo and clickMoreInfo2
    // below.
    r.add<StartButton>("ClickContinueButton");
    r.add<ContinuePanelButton>("ClickContinueButton2");
    r.add<MenuBearTrap>("clickBeartrapMenu");
    r.add<MenuSoundReset>("soundEffectsMenu");
    r.add<OnlinePanel>("PlayOnlineController");
    r.add<OldOptionsButton>("ClickOptionButton");
    r.add<InertMenuComponent>();  // the old touch buttons and the empty menu components
    r.add<PlayButtonFade>("fadeText");
    // Also a class apart from the one registered as "fadeText", despite the near-equal string.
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
    // "AdManager" belongs to InertAdManager; AdsManager, with an s, is the class added above.
    r.add<InertAdManager>("AdManager");
    r.add<InertShowAds>("ShowAds");

    // StartButton's ljudHolder is typed by this C++ class, not by the string "ButtonClicks".
    r.add<MenuClickSounds>("ButtonClicks");
    r.add<ConsentDialog>();  // CheckingGDPR, CheckingGDPRoption
    r.add<PrivacyButton>("clickPrivacyOption");
    r.add<MakerPageButton>();  // clickMoreInfo, clickMoreInfo2
    r.add<DelayedPageLink>();  // Policy, MoreGames
    r.add<HostCallButton>();   // clickQuitButton, ClickMoregamesButton
}

}  // namespace game::shell
