#pragma once
// The world: every object of the loaded scenes, the frame loop, time, routines, delayed calls,
// search, templates, scene changes and the services the components reach through it.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class ClassCatalog;
class Input;
class Settings;

// A module of the engine (physics, navigation, animation, audio, UI...) that hooks into the
// frame. Hooks run in the phases of the frame order; see docs/engine.md.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void frameBegin() {}                              // 1: after the frame's input is sampled
    virtual void fixedStep(float /*dt*/) {}                   // 3: after the components' physics-step calls
    virtual void uiEvents() {}                                // 4
    virtual void animate(float /*dt*/) {}                     // 7
    virtual void guiBegin() {}                                // 8: before the immediate-mode pass
    virtual void guiEnd() {}                                  // 8: after it
    virtual void frameEnd() {}                                // 9: after destroys, before a scene load
    virtual void sceneUnloading() {}                          // before the old scene's objects go
    virtual void sceneLoaded(const std::string& /*name*/) {}  // after the new scene is active
};

class World {
public:
    // `classes` is where components of a class named in a scene or by addComponent are found
    // (the scene registry).
    explicit World(const ClassCatalog* classes = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const ClassCatalog* registry() const { return registry_; }

    // ---- objects
    // A new object, active, at the end of `parent`'s children or as a new root.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject* o, float delay = 0);
    void destroy(Component* c);
    // Copies an object with its subtree and components (a template or a live object). References
    // inside the copy point into the copy. The root is named "<name>(Clone)".
    GameObject* instantiate(const GameObject& source, GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    void dontDestroyOnLoad(GameObject* o);

    // ---- search (active objects, oldest first)
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // A path "Root/Child/Leaf" from a scene root, active or not.
    GameObject* findPath(std::string_view path) const;
    // The same search among `roots` only (in their order): for a caller that has already picked
    // the roots of the path's first name.
    static GameObject* findPathAmong(const std::vector<GameObject*>& roots, std::string_view path);
    template <class T>
    T* findObjectOfType() const {
        for (auto* c : sceneOrder())
            if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto* c : sceneOrder())
            if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) out.push_back(t);
        return out;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return liveObjects_; }

    // ---- templates: inactive subtrees that are copied with instantiate()
    GameObject* createTemplate(std::string name, bool sceneOwned = true);
    GameObject* findTemplate(std::string_view name) const;
    const std::vector<GameObject*>& templates() const { return templates_; }

    // ---- scenes
    // Takes effect at the end of the frame; the last request of a frame wins.
    void loadScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    // Fills the world with a scene's objects; set by whoever knows the project's files.
    using SceneLoader = std::function<bool(World&, const std::string&)>;
    void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    // The application's scene list (the project's "scenes"), and the place of the current scene
    // in it: -1 for a scene that is not on the list.
    void setSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    int sceneIndex() const;
    // Loads a scene now (outside a frame): unloads the current one and activates the new one.
    bool loadSceneNow(const std::string& name);

    // Objects created while activation is held are built but get no callbacks until release;
    // the loader uses it so that a whole scene exists before any object is created.
    void holdActivation();
    void releaseActivation();
    // Runs the end-of-frame destroys now (the loader uses it to remove a rejected load).
    void flushDestroysNow() { flushDestroys(); }

    // ---- the frame
    void step(float dt);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    float timeScale() const { return time_.timeScale; }
    // Reverses the order of components within each phase, for tests.
    void setReverseOrder(bool on) { reverseOrder_ = on; }

    Random& random() { return random_; }
    Log& log() { return log_; }
    // The frame's input and the settings store belong to the input and services modules: each
    // makes its own on first use (engine/input/input.cpp, engine/services/settings.cpp), so that
    // the core needs neither.
    Input& input();
    Settings& settings();
    Trace& trace() { return trace_; }
    // Moves on whenever any transform is written; lets a module skip work when nothing moved.
    uint64_t transformStamp() const { return transformCounter_; }
    // The objects whose own transform (or layer) was written since the last call, each once, in
    // the order of their first write (an object's children moved with it and are not listed).
    // `out` is replaced. It has one reader, the physics sync, so that it looks only at what moved.
    void takeMovedObjects(std::vector<Handle>& out);

    // ---- subsystems
    template <class S, class... Args>
    S& addSystem(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        systemIndex_[typeid(S)] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    // Adds a subsystem that is also found as its interface type: system<Base>() and system<S>()
    // both return it (a module's abstract interface and its concrete implementation).
    template <class Base, class S, class... Args>
    S& addSystemAs(Args&&... args) {
        static_assert(std::is_base_of_v<Base, S> && std::is_base_of_v<Subsystem, Base>);
        S& ref = addSystem<S>(std::forward<Args>(args)...);
        systemIndex_[typeid(Base)] = static_cast<Subsystem*>(static_cast<Base*>(&ref));
        return ref;
    }
    template <class S>
    S* system() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // ---- routines and delayed calls (Component wraps these)
    RoutineId startRoutine(Component& host, Routine r);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& host);
    bool routineRunning(RoutineId id) const;
    size_t routineCount() const;
    void invoke(Component& c, std::string method, float delay, float rate, bool repeating);
    void cancelInvoke(const Component& c, std::string_view method);  // "" cancels all of c's
    bool isInvoking(const Component& c, std::string_view method) const;

    // ---- handles
    void* resolve(Handle h) const {
        if (h.index == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.ptr : nullptr;
    }

    // Every component in scene order (depth first over roots, components in order), active or not.
    const std::vector<Component*>& sceneOrder() const;

    // Application pause and resume, as the front end reports them.
    void applicationPause(bool paused);

    void setWatchActive(std::function<void(GameObject&, bool)> fn) { activeWatch_ = std::move(fn); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct Slot {
        void* ptr = nullptr;
        uint32_t generation = 1;
    };
    struct RoutineRec {
        uint64_t id;
        Handle host;
        GameObject* hostObject;
        Routine::Handle h;
        bool running = false;
        bool killed = false;
    };
    struct InvokeRec {
        uint64_t id;
        Handle component;
        std::string method;
        double due;
        float rate;
        bool repeating;
    };
    struct DelayedDestroy {
        Handle object;
        double due;
    };

    Handle allocSlot(void* p);
    void freeSlot(Handle h);
    void registerObject(GameObject* o);
    void registerComponent(Component* c);
    void indexAdd(GameObject* o);
    void indexRemove(GameObject* o);
    void renameIndexed(GameObject* o, const std::string& oldName, const std::string& oldTag);
    void refreshActive(GameObject* o);
    void componentActivated(Component* c);
    void componentDeactivated(Component* c);
    void queueStart(Component* c);
    void runStarts();
    void killRoutinesOf(GameObject* o);
    void resumeRoutine(RoutineRec& r);
    void runRoutines();
    void runFixedStepRoutines();
    void runInvokes();
    template <class Call>
    void runPhase(Phase phase, Call call);
    const std::vector<Component*>& phaseList(Phase phase) const;
    void flushDestroys();
    void destroyNow(GameObject* o);
    void destroyComponentNow(Component* c);
    void reparent(GameObject* o, GameObject* parent);
    void markOrderDirty() { orderDirty_ = true; }
    void unloadScene();
    GameObject* copyTree(const GameObject& src, GameObject* parent, std::unordered_map<const void*, void*>& map,
                         std::vector<std::pair<Component*, const Component*>>& comps);
    uint64_t nextTransformVersion() { return ++transformCounter_; }
    void transformWritten(Transform& t);
    // A layer change: listed like a move, and the stamp moves on, without a new transform version.
    void layerWritten(GameObject& o);

    const ClassCatalog* registry_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> owned_;  // every object, templates too
    std::unordered_map<const GameObject*, size_t> ownedIndex_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> templates_;
    size_t liveObjects_ = 0;
    uint64_t nextSequence_ = 1;
    uint64_t transformCounter_ = 0;
    std::vector<Handle> movedObjects_;
    uint64_t movedEpoch_ = 1;  // a transform listed in this epoch is on movedObjects_

    std::unordered_map<std::string, std::map<uint64_t, GameObject*>> byName_;
    std::unordered_map<std::string, std::map<uint64_t, GameObject*>> byTag_;

    mutable std::vector<Component*> order_;
    mutable bool orderDirty_ = true;
    mutable uint64_t orderVersion_ = 0;  // moves on at each rebuild of order_
    // The components of each phase's class, in scene order, rebuilt between phases when the
    // scene order changed; a phase walks its list as it stood when the phase began.
    static constexpr int kPhaseCount = 5;
    mutable std::array<std::vector<Component*>, kPhaseCount> phaseLists_;
    mutable uint64_t phaseListsVersion_ = ~uint64_t{0};
    int phasesRunning_ = 0;

    std::vector<Handle> pendingStarts_;
    std::vector<RoutineRec> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeRec> invokes_;
    uint64_t nextInvokeId_ = 1;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Handle> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;

    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    std::vector<std::string> sceneList_;
    SceneLoader sceneLoader_;
    int holdActivation_ = 0;
    std::vector<GameObject*> heldRoots_;

    Time time_;
    bool reverseOrder_ = false;
    Random random_;
    Log log_;
    std::shared_ptr<void> input_;  // an Input, sampled at the start of each frame through sampleInput_
    void (*sampleInput_)(void* input, double unscaledTime) = nullptr;
    std::shared_ptr<void> settings_;  // a Settings
    Trace trace_;
    std::vector<std::unique_ptr<Subsystem>> systems_;
    std::unordered_map<std::type_index, Subsystem*> systemIndex_;
    std::function<void(GameObject&, bool)> activeWatch_;
};

}  // namespace engine
