#pragma once
// The debug log sink and the trace of headless runs.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Time;

// Debug lines: plain texts that tests and the trace read; the player never sees them.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;
    void write(std::string_view text);
    // Returns an id for removeSink.
    int addSink(Sink s);
    void removeSink(int id);
    // The last lines written, oldest first (a short history for tests and diagnostics).
    const std::vector<std::string>& recent() const { return recent_; }
    void clearRecent() { recent_.clear(); }
    bool contains(std::string_view text) const;
    void setEcho(bool on) { echo_ = on; }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    std::vector<std::string> recent_;
    int nextId_ = 1;
    bool echo_ = false;
};

// Events of a headless run. Every event gets "frame", "time" and "kind" added.
class Trace {
public:
    using Sink = std::function<void(const nlohmann::json&)>;
    void setSink(Sink s) { sink_ = std::move(s); }
    bool enabled() const { return static_cast<bool>(sink_); }
    void setTime(const Time* t) { time_ = t; }
    void emit(std::string_view kind, nlohmann::json fields);

private:
    Sink sink_;
    const Time* time_ = nullptr;
};

}  // namespace engine
