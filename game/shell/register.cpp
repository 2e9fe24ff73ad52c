#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/AdManager.h"
#include "game/shell/AdOpenSplash.h"
#include "game/shell/AdsManager.h"
#include "game/shell/ButtonClicks.h"
#include "game/shell/CheckingGDPR.h"
#include "game/shell/KorviAdsCalls.h"
#include "game/shell/Policy.h"
#include "game/shell/ServerAdsFetch.h"
#include "game/shell/ShowAds.h"
#include "game/shell/clickMoreInfo.h"
#include "game/shell/clickPrivacyOption.h"
#include "game/shell/clickQuitButton.h"

namespace game {

void registerShell(engine::Registry& r) {
    AdsManager::describe(r.add<AdsManager>("AdsManager"));
    KorviAdsCalls::describe(r.add<KorviAdsCalls>("KorviAdsCalls"));
    ServerAdsFetch::describe(r.add<ServerAdsFetch>("ServerAdsFetch"));
    AdOpenSplash::describe(r.add<AdOpenSplash>("AdOpenSplash"));
    r.add<AdManager>("AdManager");
    r.add<ShowAds>("ShowAds");

    ButtonClicks::describe(r.add<ButtonClicks>("ButtonClicks"));
    CheckingGDPR::describe(r.add<CheckingGDPR>("CheckingGDPR"));
    CheckingGDPR::describe(r.add<CheckingGDPR>("CheckingGDPRoption"));
    clickPrivacyOption::describe(r.add<clickPrivacyOption>("clickPrivacyOption"));
    clickMoreInfo::describe(r.add<clickMoreInfo>("clickMoreInfo"));
    clickMoreInfo::describe(r.add<clickMoreInfo>("clickMoreInfo2"));
    Policy::describe(r.add<Policy>("Policy"));
    Policy::describe(r.add<Policy>("MoreGames").configure(&Policy::configureMoreGames));
    clickQuitButton::describe(r.add<clickQuitButton>("clickQuitButton"));
    clickQuitButton::describe(r.add<clickQuitButton>("ClickMoregamesButton").configure([](clickQuitButton& b) {
        b.hostMethod = "onShowMore";
    }));
}

}  // namespace game
