#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/AdManager.h"
#include "game/shell/AdOpenSplash.h"
#include "game/shell/AdsManager.h"
#include "game/shell/ButtonClicks.h"
#include "game/shell/ConsentDialog.h"
#include "game/shell/DelayedPageLink.h"
#include "game/shell/HostCallButton.h"
#include "game/shell/KorviAdsCalls.h"
#include "game/shell/MakerPageButton.h"
#include "game/shell/ServerAdsFetch.h"
#include "game/shell/ShowAds.h"
#include "game/shell/TextInactivate.h"
#include "game/shell/clickPrivacyOption.h"

namespace game::shell {

void registerClasses(engine::Registry& r) {
    r.add<TextInactivate>();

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
