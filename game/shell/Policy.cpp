/*
 * Opens the page held in `page`, at once through openPage or after `delay` through OpenWithDelay.
 */
#include "game/shell/Policy.h"

#include "game/shell/clickMoreInfo.h"

namespace game {

void Policy::OpenWithDelay() { invoke("openPage", delay); }

void Policy::openPage() { openConfiguredPage(world(), page, appendPackageId); }

void Policy::configureMoreGames(Policy& p) {
    p.delay = 0.5f;
    p.page = "store";
    p.appendPackageId = true;
}

void Policy::describe(engine::ClassInfo<Policy>& c) {
    // The registered name "openPage" must stay the one OpenWithDelay passes to invoke.
    c.method("OpenWithDelay", &Policy::OpenWithDelay).method("openPage", &Policy::openPage);
}

}  // namespace game
