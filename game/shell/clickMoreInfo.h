#pragma once
// A button that opens the maker's web page at once. Registered as "clickMoreInfo" and
// "clickMoreInfo2", which behave alike.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace engine {
class Button;
}

namespace game {

class clickMoreInfo : public engine::Component {
public:
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<clickMoreInfo>& c);
};

// Opens a configured page (engine::ServiceConfig::pages) in the browser.
void openConfiguredPage(engine::World& w, const char* page, bool appendPackageId = false);

}  // namespace game
