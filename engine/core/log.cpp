/*
 * Keeps a bounded history of log lines and passes each to the registered sinks, and stamps trace
 * events with the current frame and time before handing them to a single sink.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"

namespace engine {

void Log::write(std::string_view text) {
    constexpr size_t kKeep = 256;
    // At 256 lines the oldest 128 go at once, so the shift is not paid on every write.
    if (recent_.size() >= kKeep) recent_.erase(recent_.begin(), recent_.begin() + kKeep / 2);
    recent_.emplace_back(text);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    // A sink may add or remove sinks; walk a copy.
    auto sinks = sinks_;
    for (auto& [id, s] : sinks) s(text);
}

int Log::addSink(Sink s) {
    sinks_.emplace_back(nextId_, std::move(s));
    return nextId_++;
}

void Log::removeSink(int id) {
    sinks_.erase(std::remove_if(sinks_.begin(), sinks_.end(), [id](auto& p) { return p.first == id; }), sinks_.end());
}

bool Log::contains(std::string_view text) const {
    return std::any_of(recent_.begin(), recent_.end(), [&](const std::string& l) { return l == text; });
}

void Trace::emit(std::string_view kind, nlohmann::json fields) {
    if (!sink_) return;
    nlohmann::json e = nlohmann::json::object();
    e["frame"] = time_ ? time_->frameCount : 0;
    e["time"] = time_ ? time_->time : 0.0;
    e["kind"] = kind;
    // Copied last, so a field named "frame", "time" or "kind" replaces the stamped one.
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) e[k] = v;
    sink_(e);
}

}  // namespace engine
