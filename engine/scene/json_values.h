#pragma once
// Reading plain values out of JSON: for the engine's codecs and the runner's own files.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace engine {

struct LoadContext;

// True when a JSON number can be held by T without overflow.
template <class T>
bool numberFits(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        // Every 64-bit integer is within a float's range; a float's maximum is not within a
        // uint64_t's, so converting it to compare would have no defined result.
        if constexpr (std::is_floating_point_v<T>)
            return true;
        else
            return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if constexpr (std::is_floating_point_v<T>) return true;
        return v >= static_cast<int64_t>(std::numeric_limits<T>::lowest()) &&
               v <= static_cast<int64_t>(std::numeric_limits<T>::max());
    }
    double d = j.get<double>();
    return std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           d <= static_cast<double>(std::numeric_limits<T>::max());
}

// Reads `n` numbers from a list of exactly n; reports "expected <what>" otherwise.
bool readFloats(const nlohmann::json& j, float* out, int n, LoadContext& ctx, const char* what);

}  // namespace engine
