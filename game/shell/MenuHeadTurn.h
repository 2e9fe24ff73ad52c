#pragma once
// The head on the menu that looks left and right every 10 s.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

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
