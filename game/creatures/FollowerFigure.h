#pragma once
// The follower figure. Declared here with the flag the wardrobe writes, so that closing its
// doors and opening them again tells the figure whether the player hides; the figure itself
// comes later.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FollowerFigure : public engine::Component {
public:
    bool playerHiding = false;  // the player has shut himself into the wardrobe

    static void describe(engine::ClassInfo<FollowerFigure>& c);
};

}  // namespace game
