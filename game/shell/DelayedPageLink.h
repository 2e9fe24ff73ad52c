#pragma once
// A link that opens its page a moment after the press: "Policy" the privacy-policy page after
// 0.6 s, "MoreGames" this application's store page (the store address followed directly by the
// package identifier) after 0.5 s. Each press schedules its own opening.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class DelayedPageLink : public engine::Component {
public:
    float delay = 0.6f;
    const char* page = "privacy";
    bool appendPackageId = false;

    void OpenWithDelay();
    void openPage();

    static void describe(engine::ClassInfo<DelayedPageLink>& family);
};

}  // namespace game
