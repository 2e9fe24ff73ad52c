#pragma once
// The menu's own click, and the reset of time and sound as the menu begins.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace game {

class MenuSoundReset : public engine::Component {
public:
    SoundClip knappLjud;

    void start() override;
    void buttonClick();

    static void describe(engine::ClassInfo<MenuSoundReset>& c);
};

}  // namespace game
