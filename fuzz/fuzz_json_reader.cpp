// Arbitrary bytes through the project's JSON reader and through nlohmann's parser: both accept or
// both refuse, and an accepted text gives the same document, number kinds and bits included. The
// one refusal of our own (a NUL byte after a document) and the depth bound are let through.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/json_parse.h"

namespace {

using nlohmann::json;

bool sameDocument(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !sameDocument(*x, *y)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameDocument(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    json ours;
    engine::JsonParseResult r = engine::parseJsonText(text, ours, 64);
    if (r.kind == engine::JsonParseResult::kTooDeep) return 0;
    json theirs;
    bool accepted = true;
    try {
        theirs = json::parse(text);
    } catch (const json::exception&) {
        accepted = false;
    }
    if (accepted && !r && text.find('\0') != std::string_view::npos) return 0;
    if (accepted != static_cast<bool>(r)) std::abort();
    if (accepted && !sameDocument(ours, theirs)) std::abort();
    return 0;
}
