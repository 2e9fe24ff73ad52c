#pragma once
// The ending scene that the front door leads to: one of two short endings, then the menu. The
// plain ending shows Hexla left behind; when the teddy was laid in its cradle during the game
// (the stored "teddyInPlace" is 1) the teddy ending plays instead, in which the ghost fades
// away. Practice has a variant of each, with Hexla at home and its own closing text. Fog closes
// in while an ending plays. The small players of the ending's set pieces stand beside it.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class FrontDoorEnding : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    engine::Ref<engine::Image> blackScreen;
    float fogEndDistance = 0;  // nothing reads it
    bool fog = false;
    Obj hexla1, hexla1Anim, hexla2, hexla2Gone, hexla3Home, HexlaGoneTeddy, teddy;
    Obj cam1, cam2;
    Obj hexlaAnim;
    Obj soundEffects;
    Obj oriskaTexture;
    float fadeSpeed = 0;
    bool oriskaFade = false;
    Obj theEndText1, theEndText2, TextBackground;

    void start() override;
    void update(float dt) override;
    engine::Routine startTheEnd1();
    engine::Routine startTheEnd2();
    void readyToMainMenu();

    static void describe(engine::ClassInfo<FrontDoorEnding>& c);

private:
    bool practice() const;
};

}  // namespace game
