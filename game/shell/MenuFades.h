#pragma once
// The menu's moving pictures: the play button that fades in and then shows the other buttons, a
// text that fades out, the head that looks left and right every 10 s.
//
// A fade sets the opacity at its start and then once a frame while its clock, which runs at
// `fadeTextSpeed` per second, is below its limit; it ends at the first frame at or past the
// limit without setting it again. The play button's limit is half way, so its fade from 0 to 1
// leaves it just under half opaque.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

// A menu picture that fades: the opacity of `img` from `from` towards `to`, ending when the
// fade's clock reaches `limit`.
class MenuFade : public engine::Component {
protected:
    engine::Routine fadeImage(engine::Ref<engine::Image> img, float from, float to, float speed, float limit);
};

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

class TextFadeOut : public MenuFade {
public:
    engine::Ref<engine::Image> text;
    float fadeTextSpeed = 1;

    void start() override;

    static void describe(engine::ClassInfo<TextFadeOut>& c);

private:
    engine::Routine fadeOut();
};

class PlayButtonReady : public engine::Component {
public:
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<PlayButtonFade> playButton;

    void update(float dt) override;

    static void describe(engine::ClassInfo<PlayButtonReady>& c);
};

class MenuHeadTurn : public engine::Component {
public:
    SpriteRef headR, headL;
    engine::Ref<engine::Image> head;
    bool headMove = false;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<MenuHeadTurn>& c);

private:
    engine::Routine firstFlips();
    engine::Routine moveHead();
    void show(const SpriteRef& s);
};

}  // namespace game
