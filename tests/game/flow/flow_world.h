/*
 * Builds a World in which the flow and shell components are the real ones, while a fixed list of
 * other class names is bound to one recording component. A test constructs a FlowWorld, gives
 * load() a scene as JSON text, steps by frames or seconds, then reads flags and calls back through
 * standIn() and get(). Calls are counted at three lifetimes: per component in calls, per world in
 * hubCalls, and per process in callTally(). Classes have to be registered before a scene that
 * names them is loaded, which the constructor takes care of.
 */
#pragma once
// A small house for the tests of the course of a game: the day's components on their objects,
// and stand-ins, under the other subsystems' class names, for the components these reach by
// name (Hexla's record, the controller, the rays, the sound holders). A stand-in carries the
// fields the game flow writes and records the methods called on it. The ad hub is the real one,
// on the scripted network; its calls are counted from the lines it writes.

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "game/flow/register.h"
#include "game/player/playerInBeartrap.h"
#include "game/shell/register.h"

namespace flow_test {

// Calls made on every stand-in, kept past the end of their scene (a cut-scene's last step loads
// the menu, which takes the stand-ins with it).
inline std::map<std::string, int>& callTally() {
    // One map serves the whole process, and nothing here empties it. A count left by one test is
    // still there for the next, so clear it first or compare against an earlier reading.
    static std::map<std::string, int> tally;
    return tally;
}

class StandIn : public engine::Component {
public:
    // Hexla's record.
    bool playerHidingUnderBed = false, playerHidingInCoffin = false, playerHidingInCoffinBackyard = false,
         playerHidingInCar = false, hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false,
         hidingInCoffin4 = false, hidingInCoffinBY = false, hidingInCar = false;
    // playerHiding here and PlayerHiding further down differ only in case; they are two fields,
    // registered separately, and setting one leaves the other alone.
    bool dontHitPlayer = false, playerCaughtLastTime = false, ragdollSpawn = false, playerGetCaught = false,
         attackingPlayer = false, huntPlayer = false, playerFallDeath = false, playerInHole = false,
         spiderIsDead = false, hitByPepper = false, hitByPepperStart = false, hexlaPepperReact = false,
         HexlaGonnaSmack = false, hexlaStandBesideCar = false, playerInPrison = false, prisondoorClosed = false,
         hexlaLookUnderBed = false, playerNearHexla = false, playerHaveTeddy = false, playerHiding = false,
         hexlaInBastu = false, bastuTimeOff = false;
    // Nothing in this class advances the timers. They move only when a test or another component
    // writes them.
    float timerBed = 0, bastuTimer = 0, bastuDoorTimer = 0, seeRange = 0;
    // The controller and the footsteps.
    float forwardSpeed = 4, backwardSpeed = 1, sidestepSpeed = 1;
    bool day2 = false, day3 = false;
    // Rays, freeze, music, hiding buttons, hints.
    bool playerTaken = false, playerFallDead = false, freezeON = false, freezeOFF = false, playerCaught = false,
         fadeUp = false, fadeDown = false, PlayerHiding = false, textOnOff = false, travelDown = false,
         lookAtHexla = false;

    // Kept in call order, so a test can check sequence as well as number. The list goes with the
    // component, unlike callTally().
    std::vector<std::string> calls;
    // Each comparison adds 0 or 1: with calls of standUp, cleanUp, standUp, count("standUp") is 2.
    // A name never called gives 0, so a misspelt name passes a check for zero.
    int count(const std::string& m) const {
        int n = 0;
        for (auto& c : calls) n += c == m;
        return n;
    }

// The m_ prefix lets the method playerCaught live beside the bool of the same name. The recorded
// string is the bare name, the same one describe() registers.
#define FLOW_STANDIN_METHOD(name) \
    void m_##name() {                     \
        calls.push_back(#name);           \
        ++callTally()[#name];             \
    }
    FLOW_STANDIN_METHOD(stopwalk)
    FLOW_STANDIN_METHOD(standUp)
    FLOW_STANDIN_METHOD(CheckInventory)
    FLOW_STANDIN_METHOD(playerCaught)
    FLOW_STANDIN_METHOD(playerCaughtNightmare)
    FLOW_STANDIN_METHOD(hexlaCaughtPlayerReset)
    FLOW_STANDIN_METHOD(cleanUp)
    FLOW_STANDIN_METHOD(startTextSound)
#undef FLOW_STANDIN_METHOD

    static void describe(engine::ClassInfo<StandIn>& c);
};

inline void StandIn::describe(engine::ClassInfo<StandIn>& c) {
    using S = StandIn;
// The semicolon is inside the macro, so the uses below follow one another without any, and the
// c.method chain after them starts a new statement.
#define F(name) c.field(#name, &S::name);
    F(playerHidingUnderBed)
    F(playerHidingInCoffin)
    F(playerHidingInCoffinBackyard) F(playerHidingInCar) F(hidingUnderBed1) F(hidingUnderBed2) F(hidingUnderBed3)
        F(hidingInCoffin4) F(hidingInCoffinBY) F(hidingInCar) F(dontHitPlayer) F(playerCaughtLastTime) F(ragdollSpawn)
            F(playerGetCaught) F(attackingPlayer) F(huntPlayer) F(playerFallDeath) F(playerInHole) F(spiderIsDead)
                F(hitByPepper) F(hitByPepperStart) F(hexlaPepperReact) F(HexlaGonnaSmack) F(hexlaStandBesideCar)
                    F(playerInPrison) F(prisondoorClosed) F(hexlaLookUnderBed) F(playerNearHexla) F(playerHaveTeddy)
                        F(playerHiding) F(hexlaInBastu) F(bastuTimeOff) F(timerBed) F(bastuTimer) F(bastuDoorTimer)
                            F(seeRange) F(forwardSpeed) F(backwardSpeed) F(sidestepSpeed) F(day2) F(day3) F(playerTaken)
                                F(playerFallDead) F(freezeON) F(freezeOFF) F(playerCaught) F(fadeUp) F(fadeDown)
                                    F(PlayerHiding) F(textOnOff) F(travelDown) F(lookAtHexla)
#undef F
                                        c.method("stopwalk", &S::m_stopwalk)
                                            .method("standUp", &S::m_standUp)
                                            .method("CheckInventory", &S::m_CheckInventory)
                                            .method("playerCaught", &S::m_playerCaught)
                                            .method("playerCaughtNightmare", &S::m_playerCaughtNightmare)
                                            .method("hexlaCaughtPlayerReset", &S::m_hexlaCaughtPlayerReset)
                                            .method("cleanUp", &S::m_cleanUp)
                                            .method("startTextSound", &S::m_startTextSound);
}

// All these names map to the same C++ type, so when one object carries several of them only the
// class name tells them apart; fetch them with standIn().
inline const char* const kStandInClasses[] = {"EnemyAIHexla",
                                              "EnemyEye",
                                              "FPSControllerNEW",
                                              "Footsteps",
                                              "openDoors",
                                              "PickUp",
                                              "InventoryController",
                                              "playerCrawl",
                                              "soundEffects",
                                              "hexlaRestart",
                                              "PlayerFreeze",
                                              "fadeUpDownTeddyMusic",
                                              "fadeUpDownHexlaHunt",
                                              "backgroundSound",
                                              "coffinButton",
                                              "coffinButtonBackyard",
                                              "insideCarButton",
                                              "bedButton",
                                              "bedButton2",
                                              "bedButton3",
                                              "bedEyes",
                                              "bedEyes2",
                                              "bedEyes3",
                                              "spiderControll",
                                              "furnitureControlls",
                                              "HexlaGoneText",
                                              "SoundEffectsPlayerInBed",
                                              "TextInactivate"};

// The log sink set up in the constructor captures this, so the object must stay at the address
// where it was built.
struct FlowWorld {
    engine::Registry registry;
    engine::AssetStore assets;
    std::vector<std::string> layers;
    // Declared after the registry it points to, so it is destroyed before it.
    std::unique_ptr<engine::World> world;
    std::map<std::string, int> hubCalls;  // calls of the ad hub in this world

    FlowWorld() {
        engine::registerEngineClasses(registry);
        game::playerInBeartrap::describe(registry.add<game::playerInBeartrap>("playerInBeartrap"));
        game::registerFlow(registry);
        game::registerShell(registry);
        for (const char* name : kStandInClasses) StandIn::describe(registry.add<StandIn>(name));
        world = std::make_unique<engine::World>(&registry);
        // The index is the layer number: 32 slots, of which only layer 0 gets a name.
        layers.assign(32, "");
        layers[0] = "Default";
        engine::installModules(*world, nullptr);
        // "RequestInterstitial : ..." and "ShowInterstitial : ...": one line per call of the hub.
        world->log().addSink([this](std::string_view line) {
            // rfind with position 0 can match only at the start of the line, so a line that
            // mentions the call further along is not counted. Neither prefix begins the other, so
            // one line adds at most one call.
            for (const char* m : {"RequestInterstitial", "ShowInterstitial"})
                if (line.rfind(std::string(m) + " : ", 0) == 0) {
                    // hubCalls starts empty with each FlowWorld, while the tally runs on across
                    // worlds.
                    ++hubCalls[m];
                    ++callTally()[m];
                }
        });
        // Clips with a name and a length of one second but no motion, so code that plays them or
        // waits for their end has something to find. At the default step one lasts about 60
        // frames.
        for (const char* clip : {"PlayerDie", "PlayerInBed", "PlayerInBed2", "PlayerInBed3", "InnerdoorClose_d2",
                                 "SmallDoorClose_d1", "Garde1Close_d1", "Loda1Close", "Loda2Close", "KylClose",
                                 "HexlaPush"}) {
            auto c = std::make_shared<engine::AnimationClip>();
            c->name = clip;
            c->length = 1;
            assets.put<engine::AnimationClip>(clip, c);
        }
    }

    // Text that does not parse returns the parser's message alone and leaves the world untouched;
    // otherwise the result is whatever the scene loader reports. Check it before stepping.
    std::vector<std::string> load(const std::string& json, const std::string& file = "flow.json") {
        engine::SceneFile f{file, {}};
        std::string err;
        if (!engine::parseJson(json, file, f.doc, err)) return {err};
        return engine::loadSceneFiles(*world, {f}, &assets, layers);
    }
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->step(dt);
    }
    void stepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        // Rounds up to whole frames, so 60.5 frames become 61. The small subtraction absorbs float
        // error: a quotient of 60.000004 gives 60 steps, not 61.
        int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
        step(n, dt);
    }
    engine::GameObject* find(const std::string& name) const { return world->find(name); }
    engine::GameObject* path(const std::string& p) const { return world->findPath(p); }
    // Gives nullptr when the object is missing, when it has no component of that class, or when
    // the component is a real one and not a StandIn.
    StandIn* standIn(const std::string& objectPath, const std::string& cls) const {
        engine::GameObject* o = path(objectPath);
        return o ? dynamic_cast<StandIn*>(o->getComponent(cls)) : nullptr;
    }
    template <class T>
    T* get(const std::string& objectPath) const {
        // A missing object gives nullptr instead of a crash here, so the caller has to check.
        engine::GameObject* o = path(objectPath);
        return o ? o->getComponent<T>() : nullptr;
    }
};

}  // namespace flow_test
