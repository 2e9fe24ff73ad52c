/*
 * Each frame a line is cast from the eye to the target and the outcome becomes the brain's
 * seePlayer. What the line strikes is tested first, then the distance, then the camera's frame. A
 * blocked line, or a target in range but outside the frame, clears the flag; a line that strikes
 * nothing, or a target beyond range, leaves it as it was.
 */
#include "game/hexla/EnemyEye.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/player/CrouchButton.h"

namespace game {

// The results are squared: at difficulty 0 a standing player gives 700, about 26.5 m, and a
// crouching one 500, about 22.4 m. Difficulties other than 0, 2 and 3 share the shortest ranges.
float EnemyEye::rangeFor(int difficulty, bool crouching, bool hiding) {
    int lowered = (crouching ? 1 : 0) + (hiding ? 1 : 0);
    if (difficulty == 2 || difficulty == 3) return lowered == 2 ? 400.0f : lowered == 1 ? 600.0f : 800.0f;
    if (difficulty != 0) return lowered == 2 ? 100.0f : lowered == 1 ? 150.0f : 200.0f;
    return lowered == 2 ? 300.0f : lowered == 1 ? 500.0f : 700.0f;
}

void EnemyEye::start() {
    layerMask = ~layerMask;
    seeRange = world().settings().getInt(keys::DiffData) == 2 ? 250.0f : 200.0f;
    cam = gameObject().getComponent<engine::Camera>();
}

namespace {
// The sight line may aim at a point of the player's body, a child of the object that carries
// the player's collider: a hit on the target or on an object above it is a hit on the target.
bool hitsTarget(const engine::GameObject& hit, const engine::Transform& target) {
    for (const engine::Transform* t = &target; t; t = t->parent())
        if (hit.name() == t->gameObject().name()) return true;
    return false;
}
}  // namespace

void EnemyEye::update(float) {
    engine::Transform* eye = myTransform.get();
    engine::Transform* t = target.get();
    EnemyAIHexla* brain = hexla.get();
    if (!eye || !t || !brain) return;

    engine::Vec3 from = eye->position(), to = t->position();
    engine::Vec3 viewport{0, 0, -1};
    engine::Camera* camera = cam.get();
    if (camera) viewport = camera->worldToViewportPoint(to);
    const bool haveView = camera != nullptr;
    float squared = engine::sqrMagnitude(to - from);

    const CrouchButton* crouch = playerCrouch.get();
    const bool crouching = crouch && crouch->PlayerHukarSig;
    // Worked out anew here, so a range given by start or setSeeRange does not outlast this line.
    seeRange = rangeFor(world().settings().getInt(keys::DiffData), crouching, brain->playerHiding);

    Hit hit;
    if (!linecast(world(), from, to, hit, static_cast<uint32_t>(layerMask))) return;
    if (!hitsTarget(*hit.object, *t)) {
        brain->seePlayer = false;
        return;
    }
    if (!(squared < seeRange)) return;
    // A point behind the camera can also project between 0 and 1, so z must be positive too.
    // Without a camera the test fails and the flag is cleared below.
    if (haveView && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0) {
        // In the prison or the hole the flag is neither set nor cleared.
        if (!brain->playerInPrison && !brain->playerInHole) brain->seePlayer = true;
        return;
    }
    brain->seePlayer = false;
}

void EnemyEye::describe(engine::ClassInfo<EnemyEye>& c) {
    FIELD(c, layerMask);
    FIELD(c, myTransform);
    FIELD(c, target);
    FIELD(c, hexla);
    FIELD(c, seeRange);
    FIELD(c, playerCrouch);
}

}  // namespace game
