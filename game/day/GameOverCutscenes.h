#pragma once
// The game-over cut-scenes played in the house when the days are used up: Hexla over the player,
// the guillotine, the car, the start of the push into the bear trap, and the plain game over of
// Practice. Each switches set pieces, cameras, clips and sounds on a fixed timeline, asks for an
// ad early and shows it near the end, fades the game-over image and goes back to the menu.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
class Transform;
}  // namespace engine

namespace game {

class AdsManager;

class GameOverCutscenes : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    engine::Ref<engine::Image> blackScreenTexture;
    Obj cam1, cam2;
    Obj endScene2;
    Obj PlayerendScene3;
    Obj GameOverScene4;
    Obj player;
    Obj hexla;
    Obj hexlaOverPlayer;
    Obj hexlaOverPlayerAnim;
    engine::Ref<engine::Transform> HexlaEndPos;
    Obj cellarDoor;
    Obj gameController;
    Obj bloodscreenEnd;
    Obj gameOverText;
    engine::Ref<engine::Image> gameOverTexture;
    Obj endscene1;
    Obj musicHolder, musicHolderNM;
    Obj BGnoiceHolder;
    Obj carEngineSound, carEngineStart;
    Obj carCrashSound;
    Obj hexlaLaughSound;
    Obj playerInBed;
    bool endSceneRunning = false;
    bool endSceneRunning2 = false;
    bool endSceneRunning3 = false;
    Obj giljoAnimHolder;
    Obj giljoSoundHolder;
    Obj hexlaAnimHolder;
    Obj hexlaInCar;
    Obj Motorhuv;
    Obj Car;
    Obj carReverseSound, carForwardSound;
    Obj carSensors;
    Obj carBumper;
    engine::Ref<engine::Transform> CarStartPos;
    engine::Ref<AdsManager> ads;  // found when the component starts

    void start() override;
    engine::Routine startEndScene();
    engine::Routine startEndScene2();
    engine::Routine startEndScene3();
    void startEndScene4();
    engine::Routine gameOverNoHexla();

    static void describe(engine::ClassInfo<GameOverCutscenes>& c);

private:
    void fadeBlack(float alpha, float seconds);
    void requestAd();
    void showAd(const char* line);
    void fadeGameOverImage();
};

}  // namespace game
