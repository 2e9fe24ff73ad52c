#pragma once
// Timed routines: C++20 coroutines hosted on a component.
//
//   engine::Routine Door::swing() {
//       co_await engine::wait(2.0f);          // scaled seconds
//       co_await engine::nextFrame();
//       co_await engine::nextFixedStep();
//       co_await engine::until([this] { return open; });
//       co_await engine::waitFor(otherRoutine);   // until another routine ends
//   }
//
// Starting a routine on a host runs it at once up to its first wait. It stops for good when its
// host object is deactivated or destroyed; disabling the host component does not stop it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;

enum class WaitKind { None, Seconds, Frame, FixedStep, Routine, Condition };

// Identifies a started routine; 0 is no routine.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class Routine {
public:
    struct promise_type {
        World* world = nullptr;
        uint64_t id = 0;
        WaitKind waitKind = WaitKind::None;
        double due = 0;           // scaled time for Seconds
        uint64_t frameAfter = 0;  // frame count the wait began in (Frame / Seconds)
        uint64_t fixedAfter = 0;  // fixed step count the wait began at
        uint64_t waitRoutine = 0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game code throws nothing; a stray exception ends the routine rather than the game.
        void unhandled_exception() {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_{};
};

namespace detail {
double worldTime(const World* w);
uint64_t worldFrame(const World* w);
uint64_t worldFixedCount(const World* w);
}  // namespace detail

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::Seconds;
        p.due = detail::worldTime(p.world) + seconds;
        p.frameAfter = detail::worldFrame(p.world);
    }
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::Frame;
        p.frameAfter = detail::worldFrame(p.world);
    }
    void await_resume() const noexcept {}
};
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::FixedStep;
        p.fixedAfter = detail::worldFixedCount(p.world);
    }
    void await_resume() const noexcept {}
};
struct WaitRoutine {
    RoutineId routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitKind = WaitKind::Routine;
        p.waitRoutine = routine.value;
    }
    void await_resume() const noexcept {}
};
struct WaitCondition {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.waitKind = WaitKind::Condition;
        p.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled time; resumes in the first frame at or past the due time (never in the
// frame it began waiting in).
inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitFrame nextFrame() { return {}; }
inline WaitFixedStep nextFixedStep() { return {}; }
inline WaitRoutine waitFor(RoutineId r) { return {r}; }
inline WaitCondition until(std::function<bool()> c) { return {std::move(c)}; }

}  // namespace engine
