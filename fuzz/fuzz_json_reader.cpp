// Arbitrary bytes through the project's JSON reader and through nlohmann's parser: both accept or
// both refuse, and an accepted text gives the same document, number kinds and bits included. The
// one refusal of our own (a NUL byte after a document) and the depth bound are let through.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/json_parse.h"
#include "tests/support/same_json.h"

namespace {

using nlohmann::json;
using testing_support::sameJsonDocument;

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
    if (accepted && !sameJsonDocument(ours, theirs)) std::abort();
    return 0;
}
