#pragma once
// Weak handles. Every stored reference to an object or a component is one of these: an index
// and a generation into the world's slot table. Once the target is destroyed the slot's
// generation moves on and the handle reads as empty, so a call through it is skipped.

#include <cstdint>
#include <type_traits>

namespace engine {

class World;
class GameObject;
class Component;

struct Handle {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return index != 0; }
};

namespace detail {
// Looks a handle up; defined by the world. Returns nullptr for a stale or empty handle.
void* resolveHandle(const World* world, Handle h);
Handle handleOf(const GameObject* o);
Handle handleOf(const Component* c);
World* worldOf(const GameObject* o);
World* worldOf(const Component* c);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }

    T* get() const {
        if (!world_) return nullptr;
        void* p = detail::resolveHandle(world_, handle_);
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return static_cast<GameObject*>(p);
        else
            return static_cast<T*>(static_cast<Component*>(p));
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset(T* target = nullptr) {
        if (!target) {
            world_ = nullptr;
            handle_ = {};
            return;
        }
        world_ = detail::worldOf(target);
        handle_ = detail::handleOf(target);
    }
    Ref& operator=(T* target) {
        reset(target);
        return *this;
    }
    bool operator==(const Ref& o) const { return world_ == o.world_ && handle_ == o.handle_; }
    Handle handle() const { return handle_; }
    World* world() const { return world_; }
    // Only for the loader and the template copier: set the raw handle.
    void setRaw(World* w, Handle h) {
        world_ = w;
        handle_ = h;
    }

private:
    World* world_ = nullptr;
    Handle handle_{};
};

}  // namespace engine
