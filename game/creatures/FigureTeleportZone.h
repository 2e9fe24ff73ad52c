#pragma once
// A zone that puts a figure at a fixed point when the player walks in and the figure does not
// know where the player is ("MomTeleport" for the mother's figure `mom`, "TeleportMonster" for
// `monster`). The figure is switched off and on around the move: what its AI knows stays, its
// running routines end.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FollowerFigure;

class FigureTeleportZone : public engine::Component {
public:
    engine::Ref<FollowerFigure> figure;  // "mom" or "monster"
    engine::Ref<engine::Transform> teleportPoint;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FigureTeleportZone>& c);
};

}  // namespace game
