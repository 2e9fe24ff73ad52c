#pragma once
// Small components that finish what the interaction ray starts: the icons and the plank door of
// the plate-and-plank puzzle, and two counters shown as text.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Text;
}  // namespace engine

namespace game {

// The handle's and the iron lump's icons stand side by side once both are found; with both
// planks of the plank door broken, the door becomes one the rays can open.
class PlatePuzzleProgress : public engine::Component {
public:
    bool handleOK = false;
    bool ironKlumpOK = false;
    bool playerStandOnPlatta = false;  // written by the pressure plate
    engine::Ref<engine::GameObject> handleBild;
    engine::Ref<engine::GameObject> ironKlumpBild;
    bool brakedPlanka1 = false;
    bool brakedPlanka2 = false;
    bool plankaDoorTag = false;
    engine::Ref<engine::GameObject> plankaDoorHolder;
    engine::Ref<engine::GameObject> crowbarBild;

    void update(float dt) override;
    void doorTag();

    static void describe(engine::ClassInfo<PlatePuzzleProgress>& c);
};

class CountKeys : public engine::Component {
public:
    int keys = 0;
    engine::Ref<engine::GameObject> keyCounterParent;  // carries the text

    void update(float dt) override;
    void countUpkeys() { ++keys; }
    void countDownkeys() { --keys; }

    static void describe(engine::ClassInfo<CountKeys>& c);
};

class CountBooks : public engine::Component {
public:
    static constexpr int kAllBooks = 8;

    int books = 0;
    engine::Ref<engine::Text> bookText;
    bool findAllBooks = false;
    engine::Ref<engine::GameObject> allaBooksSkylt;  // the all-books sign, which slides away

    void update(float dt) override;
    void countUpBooks() { ++books; }

    static void describe(engine::ClassInfo<CountBooks>& c);
};

}  // namespace game
