#pragma once
// On the escape views: once the car is out, Hexla's hunt music stops for good, the end caption
// shows and the game goes back to the menu, with no teddy kept for the next game.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class NightmareHuntMusic;

class CarEscapeEnding : public engine::Component {
public:
    engine::Ref<engine::GameObject> GameController;  // carries the way back to the menu
    engine::Ref<engine::GameObject> theEndText;
    engine::Ref<engine::GameObject> theEndTexture;
    float fadeTextSpeed = 0;
    float time = 0;
    float time2 = 0;
    engine::Ref<NightmareHuntMusic> HexlaHuntMusicHolder;

    void start() override;
    engine::Routine theEnd();

    static void describe(engine::ClassInfo<CarEscapeEnding>& c);
};

}  // namespace game
