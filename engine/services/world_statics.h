#pragma once
// What a component class would keep in a static: its registered single instance, or a plain
// object shared by the whole run. They belong to the world, so that a new world (a test, a
// second run) starts without them and nothing outlives the objects it points at.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class WorldStatics : public Subsystem {
public:
    // The registered instance of a kept component class; empty until one registers, and again
    // once it is destroyed.
    template <class T>
    Ref<T>& instance() {
        return slot<Ref<T>>(instances_);
    }
    // A plain object created on first use and kept until the world ends.
    template <class T>
    T& shared() {
        return slot<T>(shared_);
    }
    template <class T>
    bool hasShared() const {
        return shared_.count(typeid(T)) != 0;
    }

private:
    using Slots = std::unordered_map<std::type_index, std::shared_ptr<void>>;
    template <class T>
    static T& slot(Slots& slots) {
        auto& p = slots[typeid(T)];
        if (!p) p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }
    Slots instances_;
    Slots shared_;
};

// The world's statics, added on first use.
WorldStatics& worldStatics(World& w);

// The single-instance rule of a kept component class: the first one registers itself and keeps
// its object across scene loads; a later one has its object destroyed (at the end of the frame).
// True for the one that stays.
template <class T>
bool keepFirstInstance(T& c) {
    World& w = c.world();
    Ref<T>& registered = worldStatics(w).instance<T>();
    if (registered.get()) {
        w.destroy(&c.gameObject());
        return false;
    }
    registered = &c;
    w.dontDestroyOnLoad(&c.gameObject());
    return true;
}

}  // namespace engine
