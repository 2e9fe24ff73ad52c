#pragma once
// The menu's play button: it fades in once the menu is up, then shows the help, quit and more
// games buttons (see MenuFade for how a fade runs).

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"
#include "game/shell/MenuFade.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class PlayButtonFade : public MenuFade {
public:
    engine::Ref<engine::Image> text;
    float fadeTextSpeed = 1;
    bool buttonReady = false;
    engine::Ref<engine::GameObject> ljudHolder, difficultyMenu, Menu;  // not read
    engine::Ref<engine::GameObject> helpButton, quitButton, moreGamesButton;
    SpriteRef buttonEffect, playButton;
    bool scriptReady = false;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<PlayButtonFade>& c);

private:
    engine::Routine fadeIn();
    engine::Routine StartFade();
    void showButtons();
    void setOwnSprite(const SpriteRef& s);
};

}  // namespace game
