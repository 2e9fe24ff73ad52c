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
#include "engine/scene/registry.h"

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

template <class... A>
struct FieldCodec<UiEvent<A...>> {
    static bool read(const nlohmann::json& j, UiEvent<A...>& out, LoadContext& ctx) {
        return FieldCodec<std::vector<MethodRef>>::read(j, out.calls, ctx);
    }
    static nlohmann::json write(const UiEvent<A...>& v) { return FieldCodec<std::vector<MethodRef>>::write(v.calls); }
    // A copy gets the scene-bound handlers; code listeners belong to the original.
    static void copy(UiEvent<A...>& d, const UiEvent<A...>& s, const CopyContext& c) {
        FieldCodec<std::vector<MethodRef>>::copy(d.calls, s.calls, c);
    }
};

}  // namespace engine
