#include "game/items/FreezeTrap.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/player/PlayerFreeze.h"

namespace game {

void FreezeTrap::start() {
    if (engine::GameObject* h = world().find("HexlaParent")) Hexla = h->getComponent<ChaseRecord>();
    if (engine::GameObject* g = world().find("GameController")) gameController = g->getComponent<PlayerFreeze>();
    rend = gameObject().getComponent<engine::MeshRenderer>();
    showTexture(red);
}

void FreezeTrap::showTexture(const SpriteRef& texture) {
    if (engine::MeshRenderer* r = rend.get()) r->material().mainTexture = texture.name;
}

// What every catch does to the trap itself: not to be picked up while it steams, and disarmed.
void FreezeTrap::setOff() {
    gameObject().setTag("Untagged");
    trapActivated = false;
    if (engine::ParticleSystem* s = steam.get()) s->emission = true;
    showTexture(red);
    Source(&gameObject()).playOneShot(freezeSound);
    startRoutine(timer());
}

void FreezeTrap::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("golv") || o.compareTag("grus")) {
        trapActivated = true;
        showTexture(green);
    }
    ChaseRecord* brain = Hexla.get();
    if ((brain && brain->holdsPlayerCaught()) || !trapActivated) return;
    if (o.compareTag("hexla")) {
        if (brain) brain->frozenByTrap();
        setOff();
        return;  // she is frozen where she stands: no alert, no marker
    }
    bool playerSteps = o.compareTag("Player");
    if (!playerSteps && !o.compareTag("Spider")) return;
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(true);
    setOff();
    if (playerSteps)
        if (PlayerFreeze* freeze = gameController.get()) freeze->playerFreezeStuck();
    engine::Transform& t = transform();
    if (brain) brain->keepMarker(spawnObject.get(), t.position(), t.rotation());
}

engine::Routine FreezeTrap::timer() {
    co_await engine::wait(kSteamTime);
    if (engine::ParticleSystem* s = steam.get()) s->emission = false;
    gameObject().setTag(kPickableTag);
}

void FreezeTrap::describe(engine::ClassInfo<FreezeTrap>& c) {
    FIELD(c, spawnObject);
    FIELD(c, Hexla).optional();
    FIELD(c, gameController).optional();
    FIELD(c, trapActivated);
    FIELD(c, steam);
    FIELD(c, red);
    FIELD(c, green);
    FIELD(c, rend).optional();
    FIELD(c, freezeSound);
    METHOD(c, timer);
}

}  // namespace game
