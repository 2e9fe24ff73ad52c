/*
 * Takes a teddy that enters the trigger and fades it out of the world. The trigger handler does
 * the one-off work: it strips the tag, remembers the object and its renderer, tells Hexla and the
 * day, and raises fadeDown. From then on update() lowers the alpha frame by frame, and at zero it
 * ends the run itself.
 */
#include "game/creatures/TeddyCradle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/day_verbs.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

void TeddyCradle::start() {
    // When the shader is not found, shader1 stays empty and update() leaves the material's own
    // shader in place.
    if (engine::findShader(kTeddyShader)) shader1 = kTeddyShader;
}

void TeddyCradle::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& teddy = other.gameObject();
    if (playerCaught() || !teddy.compareTag("teddy")) return;
    // The new tag also fails the test above, so the same teddy cannot start a second run.
    teddy.setTag("Untagged");  // it can no longer be picked up
    teddyTexture.reset(&teddy);
    rend.reset(teddy.getComponent<engine::MeshRenderer>());
    fadeDown = true;
    sendHexlaHome();
    teddyLaidDown();
}

void TeddyCradle::update(float dt) {
    if (!fadeDown || playerCaught()) return;
    // The teddy that came in; should it be gone, the teddy the player last put down.
    if (!teddyTexture.get()) {
        // The old renderer went with the old teddy, so both references are renewed together. If no
        // teddy is found, fadeDown stays set and the search is repeated next frame.
        teddyTexture.reset(world().find("Teddy(Clone)"));
        rend.reset(teddyTexture.get() ? teddyTexture.get()->getComponent<engine::MeshRenderer>() : nullptr);
    }
    engine::MeshRenderer* r = rend.get();
    if (!r) return;
    engine::Material& m = r->material();
    if (!shader1.empty()) m.shader = shader1;
    // The alpha is kept in the material, so a fade that had to wait goes on from where it stopped.
    // With dt = 0.02 a frame takes off 0.006, and a full teddy needs 167 frames.
    m.color.a -= kFadeRate * dt;
    if (m.color.a <= 0) {
        // Must be cleared here: with the teddy destroyed, a further pass would look up another
        // "Teddy(Clone)" and fade that one too.
        fadeDown = false;
        setActive(oriska, true);
        world().destroy(teddyTexture.get());
        world().settings().setInt(keys::teddyInPlace, 1);
    }
}

// ---- Hexla and the day

bool TeddyCradle::playerCaught() const {
    const auto* ai = on<ChaseRecord>(hexla);
    // Without Hexla's record the player counts as not caught, and the cradle still works.
    return ai && ai->holdsPlayerCaught();
}

void TeddyCradle::sendHexlaHome() {
    if (auto* ai = on<ChaseRecord>(hexla)) ai->sentHomeByTeddy(HexlaStartPos.get());
}

void TeddyCradle::teddyLaidDown() {
    if (auto* day = on<DayRecord>(gameController)) day->teddyInCradle();
}

void TeddyCradle::describe(engine::ClassInfo<TeddyCradle>& c) {
    FIELD(c, oriska);
    FIELD(c, teddyTexture).optional();  // set by code
    FIELD(c, gameController);
    FIELD(c, hexla);
    FIELD(c, fadeDown);
    FIELD(c, rend).optional();  // set by code
    FIELD(c, HexlaStartPos);
}

}  // namespace game
