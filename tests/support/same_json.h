#pragma once
// Two JSON documents the same in everything a reader decides: types, number kinds (nlohmann's ==
// calls 1 and 1.0 equal), the order of keys, and doubles bit for bit (-0.0 and rounding too).

#include <cstring>
#include <nlohmann/json.hpp>

namespace testing_support {

inline bool sameJsonDocument(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !sameJsonDocument(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameJsonDocument(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

}  // namespace testing_support
