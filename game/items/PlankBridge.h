#pragma once
// The plank bridge over a collapsed floor. `placePlanka` is the trigger zone at the hole: with a
// plank in hand it shows where the plank goes and the place button; with empty hands, once the
// floor has fallen in and a loose plank lies somewhere, it hints once a game that a plank would
// do. `placePlankaHole` is the place button, and `plankaHitSpot` lets the player walk through a
// collider that everything else still meets.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class InventoryController;

class PlankHoleZone : public engine::Component {
public:
    engine::Ref<InventoryController> gameController;
    engine::Ref<engine::GameObject> highlightPlanka;
    bool holeOpen = false;   // written by the collapsing floor
    bool startText = false;  // the hint has been shown
    engine::Ref<engine::GameObject> PlaceButton;
    engine::Ref<engine::GameObject> text;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Shows `text` 3 s after it starts, for 3 s. Nothing starts it.
    engine::Routine textTimer();

    static void describe(engine::ClassInfo<PlankHoleZone>& c);

private:
    void inside(bool entering);
};

class PlankPlaceButton : public engine::Component {
public:
    engine::Ref<InventoryController> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<PlankPlaceButton>& c);
};

class PlankPassage : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<PlankPassage>& c);
};

}  // namespace game
