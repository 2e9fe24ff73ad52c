#pragma once
// The components a module advances each frame, in the order they were enabled. Components add
// themselves when enabled and leave when disabled (which always happens before they are
// destroyed), so the list never holds a dead pointer. Removal during a walk leaves a hole that
// the next walk closes.

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ActiveList {
public:
    // `slot` is the member of T that remembers its place (-1 when absent).
    void add(T* c, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(c);
    }
    void remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(items_.size())) return;
        items_[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        holes_ = true;
    }
    // Closes the holes; `slotOf` gives the slot member of an item.
    template <class SlotOf>
    void compact(SlotOf slotOf) {
        if (!holes_) return;
        size_t n = 0;
        for (T* c : items_)
            if (c) {
                slotOf(c) = static_cast<int>(n);
                items_[n++] = c;
            }
        items_.resize(n);
        holes_ = false;
    }
    size_t size() const { return items_.size(); }
    T* operator[](size_t i) const { return items_[i]; }

private:
    std::vector<T*> items_;
    bool holes_ = false;
};

}  // namespace engine
