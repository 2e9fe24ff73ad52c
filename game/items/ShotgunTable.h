#pragma once
// The table where the shotgun's three parts are put together ("DeliverShotgunParts"): while the
// player stands at it, a part in hand is laid on the table (one part a step, any order, one per
// visit or all at once); with the third, the finished shotgun and its shells lie there instead.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class InventoryController;

class ShotgunTable : public engine::Component {
public:
    engine::Ref<InventoryController> gameController;
    bool shotgunPart1 = false;
    bool shotgunPart2 = false;
    bool shotgunPart3 = false;
    engine::Ref<engine::GameObject> shotgunPart1Table;
    engine::Ref<engine::GameObject> shotgunPart2Table;
    engine::Ref<engine::GameObject> shotgunPart3Table;
    engine::Ref<engine::GameObject> shotgunPart1Hand;
    engine::Ref<engine::GameObject> shotgunPart2Hand;
    engine::Ref<engine::GameObject> shotgunPart3Hand;
    engine::Ref<engine::GameObject> dropObjectButton;
    engine::Ref<engine::GameObject> Shotgun;
    engine::Ref<engine::GameObject> moreAmmo;
    SoundClip placeObjectSound;

    void start() override;
    void onTriggerStay(engine::Collider& other) override;

    static void describe(engine::ClassInfo<ShotgunTable>& c);

private:
    Source source_;
};

}  // namespace game
