#pragma once
// The event of a UI element: code listeners added at run time, and handlers bound in the scene
// (a method by name on an object's components). Scene-bound handlers run first, in their order,
// then code listeners in the order they were added.
//
// A scene handler with no "arg" of its own receives the event's value (a toggle's state, a
// dropdown's index); one with an "arg" always receives that.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class... A>
class UiEvent {
public:
    std::vector<MethodRef> calls;  // scene field

    // Returns an id for remove().
    int add(std::function<void(A...)> fn) { return push(std::move(fn), nullptr); }
    // A listener that lives as long as `owner`: once it is destroyed the listener is dropped,
    // so a captured pointer to it is never used after it is gone.
    int add(Component& owner, std::function<void(A...)> fn) { return push(std::move(fn), &owner); }
    void remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    // Removes the code listeners; scene-bound handlers stay.
    void removeAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (l.fn && (!l.owned || l.owner.get())) ++n;
        return n;
    }

    void invoke(A... a) {
        // Handlers may add or remove listeners, or destroy the element: work on copies.
        auto scene = calls;
        for (auto& c : scene) {
            if constexpr (sizeof...(A) == 1) {
                if (std::holds_alternative<std::monostate>(c.arg.value)) {
                    MethodRef m = c;
                    m.arg = MethodArg(a...);
                    m.invoke();
                    continue;
                }
            }
            c.invoke();
        }
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn || (l.owned && !l.owner.get()); });
        auto code = listeners_;
        for (auto& l : code)
            if (l.fn && (!l.owned || l.owner.get())) l.fn(a...);
    }

private:
    struct Listener {
        int id;
        std::function<void(A...)> fn;
        bool owned = false;
        Ref<Component> owner;
    };
    int push(std::function<void(A...)> fn, Component* owner) {
        Listener l{++nextId_, std::move(fn), owner != nullptr, Ref<Component>(owner)};
        listeners_.push_back(std::move(l));
        return nextId_;
    }
    std::vector<Listener> listeners_;
    int nextId_ = 0;
};

// In a scene file an event is its list of handlers. A copy gets the scene-bound handlers; code
// listeners belong to the original.
template <class... A>
struct FieldTypeOf<UiEvent<A...>> {
    static std::vector<MethodRef>& calls(UiEvent<A...>& e) { return e.calls; }
    static const FieldType& get() { return detail::listType<UiEvent<A...>, MethodRef, &calls>(); }
};

}  // namespace engine
