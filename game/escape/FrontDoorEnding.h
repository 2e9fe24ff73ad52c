#pragma once
// The ending scene that the front door leads to: one of two short endings, then the menu. The
// plain ending shows Hexla left behind; when the teddy was laid in its cradle during the game
// (the stored "teddyInPlace" is 1) the teddy ending plays instead, in which the ghost fades
// away. Practice has a variant of each, with Hexla at home and its own closing text. Fog closes
// in while an ending plays. Beside it, the small players of the ending's set pieces.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/render_assets.h"
#include "engine/scene/field_type.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class FrontDoorEnding : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    float fadeBlackSpeed = 0;  // nothing reads it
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

// Plays its object's audio source; bound to an animation event.
class EndingMusic : public engine::Component {
public:
    void play();
    static void describe(engine::ClassInfo<EndingMusic>& c);
};

// Plays a clip at its position; bound to an animation event. Its start switches the fog off.
class EndingSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> playerEnd;
    void start() override;
    void startEndSound();
    static void describe(engine::ClassInfo<EndingSound>& c);
};

// Hexla's closing sound, a second after the set piece appears.
class EndingHexlaSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> EndSoundClip;
    void start() override;
    void playEndSoundClip();
    static void describe(engine::ClassInfo<EndingHexlaSound>& c);
};

// The book camera's clip at half speed.
class BookCameraSlowdown : public engine::Component {
public:
    engine::Ref<engine::GameObject> CameraAnim;
    void start() override;
    static void describe(engine::ClassInfo<BookCameraSlowdown>& c);
};

// The nightmare mode's texture on one material slot of the object's renderer: the first slot
// (`changeTextureNightmare`) or the second (`changeTextureNightmareSecond`).
class NightmareTexture : public engine::Component {
public:
    engine::AssetRef<engine::Texture> normalTexture;
    engine::AssetRef<engine::Texture> nightmareTexture;
    void start() override;
    static void describe(engine::ClassInfo<NightmareTexture>& c);

protected:
    virtual int slot() const { return 0; }
};

class NightmareTextureSecondSlot : public NightmareTexture {
public:
    static void describe(engine::ClassInfo<NightmareTextureSecondSlot>& c);

protected:
    int slot() const override { return 1; }
};

}  // namespace game
