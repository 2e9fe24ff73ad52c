/*
 * Turns a click on btn1 into a web page: OnButtonClick() passes the page key "maker" to
 * openConfiguredPage(), which looks up the address and opens it.
 */
#include "game/shell/clickMoreInfo.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/elements.h"

namespace game {

void openConfiguredPage(engine::World& w, const char* page, bool appendPackageId) {
    auto* s = w.system<engine::Services>();
    // Without the services system a click does nothing.
    if (!s) return;
    std::string url = s->config.page(page);
    // The address was copied into url, so appending here leaves the configuration unchanged.
    if (appendPackageId) url += s->config.packageIdentifier;
    s->browser.openURL(url);
}

void clickMoreInfo::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void clickMoreInfo::OnButtonClick() { openConfiguredPage(world(), "maker"); }

void clickMoreInfo::describe(engine::ClassInfo<clickMoreInfo>& c) {
    c.field("btn1", &clickMoreInfo::btn1).method("OnButtonClick", &clickMoreInfo::OnButtonClick);
}

}  // namespace game
