#pragma once
// The spot over the spider's nest that a shot or an arrow hits to close the hatch on it
// ("shootSpiderButton"). Declared here for the weapons' typed call; the hatch comes with the
// spider.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SpiderHatchButton : public engine::Component {
public:
    void closeSpiderlucka() {}

    static void describe(engine::ClassInfo<SpiderHatchButton>& c);
};

}  // namespace game
