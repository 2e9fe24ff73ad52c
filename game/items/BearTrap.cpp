#include "game/items/BearTrap.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/player/HurtOverlays.h"

namespace game {

namespace {

template <class T>
engine::Ref<T> componentOf(engine::World& w, const char* name) {
    engine::GameObject* o = w.find(name);
    return engine::Ref<T>(o ? o->getComponent<T>() : nullptr);
}

engine::Ref<engine::GameObject> objectNamed(engine::World& w, const char* name) {
    return engine::Ref<engine::GameObject>(w.find(name));
}

}  // namespace

bool BearTrap::springsOnItem(std::string_view tag) {
    static constexpr std::array<std::string_view, 27> kItems = {
        "vas",       "vas2",     "hammer",       "hanglockkey", "exitkey",    "avbitare",   "safekey",
        "weaponkey", "armborst", "arrow",        "screwdriver", "plankawalk", "battery",    "kugg1",
        "kugg2",     "melon",    "playhousekey", "shotgun",     "book",       "specialkey", "meat",
        "wrench",    "gascan",   "carbattery",   "topplock",    "sparkplug",  "freezetrap"};
    for (std::string_view t : kItems)
        if (t == tag) return true;
    return false;
}

// The player's pieces, looked up by name as the player's objects come and go (hidden in a bed,
// switched off at the end of the day). Also done as the trap starts, so that a trap dropped
// where the player stands catches with every piece in hand at its first physics step.
void BearTrap::findParts() {
    engine::World& w = world();
    joystick = objectNamed(w, "moveJoystick");
    footstepScriptHolder = componentOf<Footsteps>(w, "Main Camera");
    player = componentOf<FirstPersonController>(w, "Player");
    playerHead = objectNamed(w, "CameraShakeAnim");
    HexlaEye = objectNamed(w, "HexlaEyes");
    crawlButtonParent = objectNamed(w, "CrouchButtonParent");
    // The crouch button is hidden while the player is caught: the one found before is kept.
    if (auto button = componentOf<CrouchButton>(w, "PlayerHukarSigButton")) crawlButton = button;
    allBedButtons = objectNamed(w, "AllBedButtons");
}

void BearTrap::start() {
    if (engine::GameObject* h = world().find("HexlaParent")) Hexla = h->getComponent<ChaseRecord>();
    if (engine::GameObject* g = world().find("GameController")) gameController = g->getComponent<HurtOverlays>();
    findParts();
    timerStart = true;
}

void BearTrap::update(float dt) {
    findParts();
    if (timerStart && !playerStuck) {
        timer -= dt;
        if (timer < 0) world().destroy(&gameObject());
    }
    if (beartrapShot) {
        beartrapShot = false;
        beartrapDestroyed();
    }
}

void BearTrap::snap() {
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(true);
    Clips(&gameObject()).play("Beartrap_d1");
    Source(&gameObject()).playOneShot(ObjectLjud);
}

// The noise alert (the search clock set back, her safety clock left alone) and the marker at the
// trap, the newest marker renamed and kept.
void BearTrap::alertAndMark() {
    ChaseRecord* brain = Hexla.get();
    if (!brain) return;
    brain->hearNoise(true, false);
    engine::Transform& t = transform();
    brain->keepMarker(spawnObject.get(), t.position(), t.rotation());
}

void BearTrap::catchPlayer() {
    beartrapOn = playerStuck = true;
    snap();
    ChaseRecord* brain = Hexla.get();
    if (Footsteps* steps = footstepScriptHolder.get()) steps->stopwalk();
    FirstPersonController* fps = player.get();
    if (auto* body = fps ? fps->gameObject().getComponent<engine::CharacterController>() : nullptr)
        body->height = kCaughtHeight;
    if (engine::GameObject* head = playerHead.get()) head->transform().setLocalPosition({0, 0.786f, 0});
    giveLongSight(brain, HexlaEye.get());
    if (CrouchButton* crouch = crawlButton.get()) crouch->PlayerHukarSig = false;
    if (fps) fps->setSpeeds(FirstPersonController::kFrozen);
    setActive(joystick, false);
    setActive(crawlButtonParent, false);
    setActive(allBedButtons, false);
    alertAndMark();
    if (HurtOverlays* hurt = gameController.get()) hurt->playerStuck();
    gameObject().setTag(kHoldingTag);
}

void BearTrap::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        // The last game-over cut-scene shows the trap closing on its own.
        if (world().find("GameOverScene4")) {
            Source(&gameObject()).playOneShot(ObjectLjud);
            return;
        }
        ChaseRecord* brain = Hexla.get();
        if (brain && brain->playerHiddenInHole()) {
            if (!beartrapOn) {
                snap();
                beartrapShot = true;  // the next frame springs it without a catch
            }
        } else if (timerStart && !beartrapOn) {
            catchPlayer();
        }
    } else if (springsOnItem(o.tag()) && !beartrapOn) {
        beartrapOn = true;
        timer = kLifeAfterItem;
        snap();
        alertAndMark();
    }
    if (o.compareTag("golv")) Source(&gameObject()).playOneShot(BeartrapOnFloor);
}

void BearTrap::beartrapDestroyed() {
    if (beartrapOn) return;
    beartrapOn = true;
    timer = kLifeAfterShot;
    snap();
    alertAndMark();
}

void BearTrap::describe(engine::ClassInfo<BearTrap>& c) {
    // What the trap finds by name is optional: it acts on what it finds.
    FIELD(c, beartrapOn);
    FIELD(c, beartrapShot);
    FIELD(c, Hexla).optional();
    FIELD(c, spawnObject);
    FIELD(c, joystick).optional();
    FIELD(c, ObjectLjud);
    FIELD(c, BeartrapOnFloor);
    FIELD(c, footstepScriptHolder).optional();
    FIELD(c, player).optional();
    FIELD(c, playerHead).optional();
    FIELD(c, HexlaEye).optional();
    FIELD(c, crawlButtonParent).optional();
    FIELD(c, crawlButton).optional();
    FIELD(c, allBedButtons).optional();
    FIELD(c, timer);
    FIELD(c, timerStart);
    FIELD(c, playerStuck);
    FIELD(c, gameController).optional();
    METHOD(c, beartrapDestroyed);
}

}  // namespace game
