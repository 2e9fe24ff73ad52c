#include "game/shell/DelayedPageLink.h"

#include "engine/scene/registry.h"
#include "game/shell/links.h"

namespace game {

// A delayed call by name, not a routine: the page opens even if the menu is switched off first.
void DelayedPageLink::OpenWithDelay() { invoke("openPage", delay); }

void DelayedPageLink::openPage() { openConfiguredPage(world(), page, appendPackageId); }

void DelayedPageLink::describe(engine::ClassInfo<DelayedPageLink>& family) {
    auto& policy = family.configuration("Policy", [](DelayedPageLink& p) {
        p.delay = 0.6f;
        p.page = "privacy";
    });
    auto& moreGames = family.configuration("MoreGames", [](DelayedPageLink& p) {
        p.delay = 0.5f;
        p.page = "store";
        p.appendPackageId = true;
    });
    for (auto* c : {&policy, &moreGames}) {
        METHOD(*c, OpenWithDelay);
        METHOD(*c, openPage);
    }
}

}  // namespace game
