#pragma once
// What the two ad network stand-ins share. Neither talks to a network: what a load or a show
// gives is scripted (fill or not, after how long, whether a show fails), and every answer is
// queued and handed to the game on the main thread at the start of a later frame, as an SDK's
// callbacks would be, never inside the call that asked.
//
// A shown ad is a placeholder panel built from canvas objects in the world, clearly marked as
// one, over everything else. A click on it or the back key closes it; headless runs close it by
// themselves after the script's time, unless the script says to wait.

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

// An event of an ad object: code listeners, optionally tied to a component so that they are
// dropped once it is destroyed.
template <class... A>
class AdEvent {
public:
    void add(std::function<void(A...)> fn) { listeners_.push_back({std::move(fn), false, {}}); }
    void add(Component& owner, std::function<void(A...)> fn) {
        listeners_.push_back({std::move(fn), true, Ref<Component>(&owner)});
    }
    void clear() { listeners_.clear(); }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += !l.owned || l.owner.get();
        return n;
    }
    void invoke(A... a) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner.get(); });
        auto now = listeners_;  // a listener may add others
        for (auto& l : now)
            if (!l.owned || l.owner.get()) l.fn(a...);
    }

private:
    struct Listener {
        std::function<void(A...)> fn;
        bool owned;
        Ref<Component> owner;
    };
    std::vector<Listener> listeners_;
};

// How an ad format of a stand-in answers.
struct AdScript {
    std::vector<bool> fills{true};  // the outcome of each load in turn; the last one repeats
    float loadDelay = 1;            // seconds from a load to its answer
    float closeAfter = 3;           // headless: seconds a shown ad stays up; below 0, until closed
    bool showFails = false;         // a show fails instead of presenting
    std::string error = "No fill";  // the message of a load that does not fill

    // The outcome of load number n (0 first).
    bool fillsLoad(size_t n) const { return fills.empty() || fills[std::min(n, fills.size() - 1)]; }
};

// Reads a script from JSON ({"fills": [true, false], "loadDelay": 1, "closeAfter": 3,
// "showFails": false, "error": "..."}); a wrong value is reported in `errors` and left as it was.
void readAdScript(const nlohmann::json& j, const std::string& where, AdScript& s, std::vector<std::string>& errors);

// The placeholder panel of a shown ad.
class AdPlaceholder {
public:
    // Builds the panel (a kept root object "AdPlaceholder" with a canvas over every other one).
    // `onClosed` runs at the start of the frame after a click on it or the back key, or at once
    // from close().
    void show(World& w, const std::string& network, const std::string& format, std::function<void()> onClosed);
    bool showing() const { return static_cast<bool>(root_.get()); }
    // Takes the panel away; reports the close unless `report` is false.
    void close(bool report = true);
    // The start of each frame: a click or the back key since the last one closes the panel.
    void poll(World& w);
    GameObject* root() const { return root_.get(); }

private:
    Ref<GameObject> root_;
    std::function<void()> onClosed_;
    bool clicked_ = false;
    uint64_t shownFrame_ = 0;
};

// The queue and the clock both stand-ins run on.
class AdStandIn : public Subsystem {
public:
    explicit AdStandIn(World& w) : world_(&w) {}
    // Desktop: shown ads stay until the player closes them.
    void setInteractive(bool on) { interactive_ = on; }
    bool interactive() const { return interactive_; }
    // Runs `fn` at the start of the first frame at least `delay` seconds of real time from now
    // (a later frame in any case).
    void after(float delay, std::function<void()> fn);
    size_t queued() const { return queue_.size(); }
    // Hands over what is due; the world calls it at the start of each frame.
    void frameBegin() override;
    World& world() const { return *world_; }
    double now() const;

protected:
    // Closes a shown ad after the script's time when nobody is there to close it.
    void scheduleClose(const AdScript& s, AdPlaceholder& p);
    virtual void pollPanels() {}

private:
    struct Pending {
        double due;
        uint64_t order;
        uint64_t queuedFrame;
        std::function<void()> fn;
    };
    World* world_;
    bool interactive_ = false;
    std::vector<Pending> queue_;
    uint64_t nextOrder_ = 1;
};

}  // namespace engine
