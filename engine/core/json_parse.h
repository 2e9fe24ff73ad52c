#pragma once
// A JSON reader for the project's files. It gives the same document as nlohmann::json::parse for
// every text that one accepts, and refuses every text that one refuses, but reads several times
// faster: scene and clip files are read at every start.
//
// Numbers: a whole number that fits is an unsigned (not negative) or a signed (negative) integer,
// any other number a double (correctly rounded); a number whose magnitude no double holds is
// refused as out of range. A key given twice keeps its last value. A UTF-8 byte order mark at the
// start is skipped. Strings must be valid UTF-8; \u escapes must pair their surrogates.
//
// One refusal is our own: nlohmann takes a NUL byte after a document as the end of the text and
// ignores whatever follows it; here that is a fault like any other trailing text, so a damaged
// file is reported rather than read in part.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

struct JsonParseResult {
    enum Kind { kOk, kSyntax, kOutOfRange, kTooDeep };
    Kind kind = kOk;
    size_t byte = 0;  // where the fault is: the offset of the first byte that cannot be read
    explicit operator bool() const { return kind == kOk; }
};

// Reads the whole of `text` into `out` (left null on failure). Containers nested deeper than
// `maxDepth` are refused, so a hostile file cannot exhaust the stack.
JsonParseResult parseJsonText(std::string_view text, nlohmann::json& out, int maxDepth = 256);

}  // namespace engine
