#include "game/creatures/FigureTeleportZone.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/creatures/FollowerFigure.h"

namespace game {

void FigureTeleportZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    FollowerFigure* f = figure.get();
    engine::Transform* to = teleportPoint.get();
    if (!f || f->seePlayer) return;
    engine::GameObject& o = f->gameObject();
    o.setActive(false);
    // Moved while off, its agent starts from the point when it comes on again.
    if (to) o.transform().setPosition(to->position());
    o.setActive(true);
}

void FigureTeleportZone::describe(engine::ClassInfo<FigureTeleportZone>& family) {
    // The two differ only in the name of the figure's field.
    for (auto [name, figureField] : {std::pair{"MomTeleport", "mom"}, std::pair{"TeleportMonster", "monster"}}) {
        auto& c = family.configuration(name, [](FigureTeleportZone&) {});
        c.field(figureField, &FigureTeleportZone::figure);
        FIELD(c, teleportPoint);
    }
}

}  // namespace game
