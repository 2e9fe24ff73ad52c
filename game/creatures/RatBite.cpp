/*
 * Turns a touch on the zone into effects on other objects: the camera clip, the overlay and the
 * dropped noise for the player, and `startled` for the rat, which acts on it in its own update.
 * Both branches startle the rat but play different clips. A missing controller, noise template or
 * rat skips its own step and leaves the rest to run.
 */
#include "game/creatures/RatBite.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/creatures/Rat.h"
#include "game/player/HurtOverlays.h"

namespace game {

void RatBite::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        Clips(playerAnim.get()).play("playerHurt");
        if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerStuck();
        if (engine::GameObject* noise = noiseobject.get()) {
            // Without a drop point the noise takes the zone's own position and rotation.
            const engine::Transform& at = noiseDropPoint.get() ? *noiseDropPoint.get() : transform();
            world().instantiate(*noise, at.position(), at.rotation());
        }
        if (Rat* rat = ratController.get()) rat->startled();
        Source(&gameObject()).playOneShot(ratNoise);
    } else if (o.compareTag("arrow") || o.compareTag("hexla")) {
        if (Rat* rat = ratController.get()) rat->startled();
        Source(&gameObject()).playOneShot(ratNoise2);
    }
}

void RatBite::describe(engine::ClassInfo<RatBite>& c) {
    FIELD(c, playerAnim).plays({"playerHurt"});
    FIELD(c, noiseobject);
    FIELD(c, noiseDropPoint);
    FIELD(c, gameController);
    FIELD(c, ratController);
    FIELD(c, ratNoise);
    FIELD(c, ratNoise2);
}

}  // namespace game
