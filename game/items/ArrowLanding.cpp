#include "game/items/ArrowLanding.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/noise.h"

namespace game {

void ArrowLanding::start() {
    Hexla = world().find("HexlaParent");
    if (engine::GameObject* reset = world().find("ObjectResetPoint")) objectResetPos = &reset->transform();
}

void ArrowLanding::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("golv") && !audioPlayed) {
        startRoutine(landed());
    } else if (other.gameObject().compareTag("resetfloor")) {
        if (engine::Transform* at = objectResetPos.get(); at && ParentObject.get())
            ParentObject.get()->transform().setPosition(at->position());
    }
}

engine::Routine ArrowLanding::landed() {
    audioPlayed = true;
    noise::alert(on<EnemyAIHexla>(Hexla), true, false);
    engine::Ref<engine::GameObject> renamed;
    engine::Transform& t = transform();
    bool swapped = noise::beginRemove(world(), spawnObject.get(), t.position(), t.rotation(), renamed);
    Source(&gameObject()).playOneShot(ObjectLjud);
    if (swapped) {
        co_await engine::wait(noise::kRemoveDelay);
        noise::finishRemove(world(), renamed);
    }
}

void ArrowLanding::describe(engine::ClassInfo<ArrowLanding>& c) {
    FIELD(c, Hexla).optional();  // found when it starts
    FIELD(c, spawnObject);
    FIELD(c, ParentObject);
    FIELD(c, ObjectLjud);
    FIELD(c, objectResetPos).optional();  // found when it starts
    FIELD(c, audioPlayed);
}

}  // namespace game
