/*
 * Picks one of two timed routines at start and leaves the gradual work to update. Each routine
 * sets up its objects and camera, fades the black screen, waits, raises its flags, fades again and
 * ends in readyToMainMenu. The flags fog and oriskaFade link the two sides: while a routine
 * sleeps, update moves the fog and the ghost's alpha a little each frame.
 */
#include "game/escape/FrontDoorEnding.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

namespace {

constexpr float kFogClosesPerSecond = 9;  // metres of fog end distance

constexpr float kGhostFadePerSecond = 0.3f;

}  // namespace

bool FrontDoorEnding::practice() const { return world().settings().getInt(keys::DiffData) == 4; }

void FrontDoorEnding::start() {
    // Only a stored 1 selects the teddy ending; every other value falls to startTheEnd1.
    if (world().settings().getInt(keys::teddyInPlace) == 1)
        startRoutine(startTheEnd2());
    else
        startRoutine(startTheEnd1());
}

void FrontDoorEnding::update(float dt) {
    if (fog) {
        if (engine::RenderSettings* r = renderSettings(world())) {
            // At 9 per second an end distance of 45 reaches 0 after 5 seconds. The clamp below
            // keeps it from going negative, and clearing the flag ends the work.
            r->fogEndDistance -= kFogClosesPerSecond * dt;
            if (r->fogEndDistance <= 0) {
                r->fogEndDistance = 0;
                fog = false;
            }
        } else {
            fog = false;
        }
    }
    if (oriskaFade)
        if (engine::GameObject* ghost = oriskaTexture.get())
            if (auto* r = ghost->getComponent<engine::MeshRenderer>()) {
                engine::Color c = r->color();
                // At fadeSpeed 1 an opaque ghost takes about 3.3 seconds to reach alpha 0. At the
                // default of 0 the alpha stays put, so the speed has to come from the scene.
                c.a -= kGhostFadePerSecond * fadeSpeed * dt;
                r->setColor(c);
            }
}

engine::Routine FrontDoorEnding::startTheEnd1() {
    // Read once, so the routine keeps to one variant through all its waits.
    bool p = practice();
    if (p) {
        setActive(hexla1, false);
        setActive(hexla3Home, true);
        setActive(theEndText2, true);
    } else {
        setActive(hexla1, true);
        setActive(theEndText1, true);
        setActive(TextBackground, true);
    }
    setActive(cam1, true);
    setActive(hexla2, false);
    setActive(cam2, false);
    fadeAlpha(blackScreen, 0, 3);
    co_await engine::wait(7);
    if (!p) fog = true;
    co_await engine::wait(2);
    if (!p) {
        Clips(hexla1Anim.get()).play("HexlaMoveCamera");
        Clips(hexlaAnim.get()).play("idle_d3");
    }
    co_await engine::wait(1);
    // The plain run starts its second fade at 7 + 2 + 1 = 10 seconds, practice at 16; the menu
    // follows 7 seconds later, at 17 or 23.
    if (p) {
        co_await engine::wait(6);
    } else {
        setActive(soundEffects, true);
    }
    fadeAlpha(blackScreen, 1, 3);
    co_await engine::wait(7);
    readyToMainMenu();
}

engine::Routine FrontDoorEnding::startTheEnd2() {
    bool p = practice();
    setActive(hexla2, true);
    if (p) {
        setActive(HexlaGoneTeddy, true);
        setActive(hexla2Gone, false);
        setActive(teddy, false);
        setActive(hexla3Home, true);
        setActive(theEndText2, true);
    } else {
        setActive(theEndText1, true);
        setActive(TextBackground, true);
        setActive(HexlaGoneTeddy, false);
        setActive(teddy, true);
    }
    setActive(cam2, true);
    setActive(hexla1, false);
    setActive(cam1, false);
    fadeAlpha(blackScreen, 0, 3);
    co_await engine::wait(7);
    // Set in practice too, unlike the fog, so the ghost fades in both variants.
    oriskaFade = true;
    if (!p) fog = true;
    co_await engine::wait(3);
    // The teddy is back in its cradle for one ending only: the next game starts without it.
    world().settings().setInt(keys::teddyInPlace, 0);
    if (p) co_await engine::wait(6);
    fadeAlpha(blackScreen, 1, 3);
    co_await engine::wait(7);
    readyToMainMenu();
}

void FrontDoorEnding::readyToMainMenu() {
    world().setTimeScale(1);
    world().loadScene("Menu");
}

void FrontDoorEnding::describe(engine::ClassInfo<FrontDoorEnding>& c) {
    c.sceneKey("fadeBlackSpeed");
    FIELD(c, blackScreen);
    FIELD(c, fogEndDistance);
    FIELD(c, fog);
    FIELD(c, hexla1);
    FIELD(c, hexla1Anim).plays({"HexlaMoveCamera"});
    FIELD(c, hexla2);
    FIELD(c, hexla2Gone);
    FIELD(c, hexla3Home);
    FIELD(c, HexlaGoneTeddy);
    FIELD(c, teddy);
    FIELD(c, cam1);
    FIELD(c, cam2);
    FIELD(c, hexlaAnim).plays({"idle_d3"});
    FIELD(c, soundEffects);
    FIELD(c, oriskaTexture);
    FIELD(c, fadeSpeed);
    FIELD(c, oriskaFade);
    FIELD(c, theEndText1);
    FIELD(c, theEndText2);
    FIELD(c, TextBackground);
    METHOD(c, startTheEnd1);
    METHOD(c, startTheEnd2);
    METHOD(c, readyToMainMenu);
}

}  // namespace game
