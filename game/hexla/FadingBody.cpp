/*
 * A routine waits and then raises ragdollFade; update does the fading for as long as that flag is
 * up, and raises it early itself when the return component reports playerFallDead. When timerCount
 * runs out, update starts one of the two return countdowns and destroys the body.
 */
#include "game/hexla/FadingBody.h"

#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/hexla/HexlaReturn.h"

namespace game {

namespace {
constexpr int kExtreme = 3;

// Walks the object and its children depth first. The shared set keeps a renderer from being listed
// twice, as when Hair hangs under ragdollTexture; listed twice, it would lose alpha at double
// speed.
void collectRenderers(engine::GameObject* o, std::vector<engine::MeshRenderer*>& out,
                      std::unordered_set<engine::MeshRenderer*>& seen) {
    if (!o) return;
    for (auto* r : o->getComponents<engine::MeshRenderer>())
        if (seen.insert(r).second) out.push_back(r);
    for (engine::GameObject* child : o->children()) collectRenderers(child, out, seen);
}
}  // namespace

void FadingBody::start() { startRoutine(waitToFade()); }

engine::Routine FadingBody::waitToFade() {
    if (engine::GameObject* gc = world().find("GameController")) gameController = gc;
    // Replaces whatever shader name the scene data gave.
    shader2 = kFadeShader;
    bool extreme = world().settings().getInt(keys::DiffData) == kExtreme;
    co_await engine::wait(extreme ? kExtremeWait : fadeStartTime);
    ragdollFade = true;
}

void FadingBody::update(float dt) {
    HexlaReturn* restart = on<HexlaReturn>(gameController);
    if (restart && restart->playerFallDead) ragdollFade = true;
    if (!ragdollFade) return;
    // Runs down only while fading, so the wait before it takes nothing from the fade.
    timerCount -= dt;
    for (auto* part : {&Bat, &Eyes, &Tand, &leg1Texture, &leg2Texture}) setActive(*part, false);
    // The shader is changed on this one renderer; the others collected below have just their alpha
    // lowered.
    if (engine::MeshRenderer* r = rend.get()) r->material().shader = shader2;
    std::vector<engine::MeshRenderer*> fading;
    std::unordered_set<engine::MeshRenderer*> seen;
    collectRenderers(ragdollTexture.get(), fading, seen);
    collectRenderers(Hair.get(), fading, seen);
    for (engine::MeshRenderer* r : fading) {
        engine::Color c = r->color();
        // At 0.2 per second an alpha of 1 reaches 0 after 5 s, which matches the default
        // timerCount of 5. Changing one without the other ends the fade too soon or too late.
        c.a -= dt * kFadePerSecond;
        r->setColor(c);
    }
    if (timerCount >= 0) return;
    ragdollFade = false;
    // Without a return component the body still goes, but no countdown starts.
    if (restart) {
        if (afterShot) {
            restart->setTime2();
            restart->startTimer2 = true;
        } else {
            restart->setTime();
            restart->startTimer = true;
        }
    }
    world().destroy(&gameObject());
}

void FadingBody::describe(engine::ClassInfo<FadingBody>& family) {
    for (bool shot : {false, true}) {
        // One class is registered under two names. The lambda captures shot by value, so each
        // configuration keeps its own setting after the loop moves on.
        auto& c = family.configuration(shot ? "RagdollShotFade" : "RagdollFade",
                                       [shot](FadingBody& f) { f.afterShot = shot; });
        FIELD(c, gameController).optional();  // found when it starts
        FIELD(c, ragdollFade);
        FIELD(c, shader1);
        FIELD(c, shader2);
        FIELD(c, rend);
        FIELD(c, ragdollTexture);
        FIELD(c, Hair);
        FIELD(c, leg1Texture);
        FIELD(c, leg2Texture);
        FIELD(c, Eyes);
        FIELD(c, Tand);
        FIELD(c, Bat);
        FIELD(c, fadeStartTime);
        FIELD(c, timerCount);
        FIELD(c, checkFadeEarly);
    }
}

}  // namespace game
