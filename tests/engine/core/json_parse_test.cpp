// The project's JSON reader against nlohmann's own parser: the same document for every file the
// project ships and for each edge of the grammar, and the same refusals.

#include "engine/core/json_parse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/support/same_json.h"

namespace {

using engine::JsonParseResult;
using nlohmann::json;
using testing_support::sameJsonDocument;

// What nlohmann makes of the text: the document, or discarded when it refuses it.
json reference(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception&) {
        return json(json::value_t::discarded);
    }
}

}  // namespace

TEST(JsonParse, EveryProjectFileReadsAsNlohmannReadsIt) {
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(FIVEDAYS_ASSETS_DIR)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json ours;
        ASSERT_TRUE(engine::parseJsonText(text.str(), ours)) << e.path();
        EXPECT_TRUE(sameJsonDocument(ours, json::parse(text.str()))) << e.path();
        ++files;
    }
    EXPECT_GT(files, 20u);
}

TEST(JsonParse, EachEdgeOfTheGrammarAgreesWithNlohmann) {
    const std::string cases[] = {
        // numbers: the kinds, the largest integers, overflow into doubles, rounding
        "0",
        "-0",
        "-0.0",
        "1",
        "-1",
        "18446744073709551615",
        "18446744073709551616",
        "9223372036854775807",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "1e3",
        "1E+3",
        "1e-3",
        "0.1",
        "2.2250738585072014e-308",
        "1e-400",
        "4.9e-324",
        "123456789012345678901234567890",
        "0.30000000000000004",
        "1.7976931348623157e308",
        "1e999",
        "-1e999",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "0x10",
        "1.5e3.2",
        "Infinity",
        "NaN",
        // literals and space
        "true",
        "false",
        "null",
        " \t\r\n null \n",
        "nul",
        "truex",
        "",
        "   ",
        "null null",
        // strings: escapes, surrogate pairs, UTF-8
        R"("")",
        R"("abc")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u0041\u00e9\u20ac")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\ud83d\u0041")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\x")",
        "\"tab\there\"",
        "\"line\nbreak\"",
        "\"caf\xc3\xa9\"",
        "\"\xe2\x82\xac\"",
        "\"\xf0\x9f\x98\x80\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xe0\x80\xaf\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xff\"",
        "\"\xc3\"",
        "\"unterminated",
        "\"\\",
        // containers
        "[]",
        "{}",
        "[1,2,3]",
        "[1,]",
        "[,1]",
        "[1 2]",
        R"({"a":1,"b":[true,{"c":null}]})",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({a:1})",
        R"({"a":1 "b":2})",
        R"({"b":1,"a":2,"b":3})",
        R"({"":0})",
        "[[[[]]]]",
        "[",
        "{",
        "]",
        R"({"a":)",
        "[1]x",
        R"({"a":1}})",
        // a byte order mark
        "\xef\xbb\xbf{\"a\":1}",
        "\xef\xbb{}",
        "\xef",
    };
    for (const std::string& text : cases) {
        json ours;
        JsonParseResult r = engine::parseJsonText(text, ours);
        json theirs = reference(text);
        if (theirs.is_discarded()) {
            EXPECT_FALSE(r) << "accepted what nlohmann refuses: " << text;
            EXPECT_TRUE(ours.is_null()) << text;
            EXPECT_LE(r.byte, text.size()) << text;
        } else {
            ASSERT_TRUE(r) << "refused what nlohmann reads: " << text << " at byte " << r.byte;
            EXPECT_TRUE(sameJsonDocument(ours, theirs)) << text << ": " << ours.dump() << " vs " << theirs.dump();
        }
    }
}

// Decimals of every length and scale, around where the quick exact path gives way to the full
// conversion (17 digits, 2^53, powers of ten past 22): the same double, bit for bit.
TEST(JsonParse, NumbersRoundAsNlohmannRoundsThem) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(random() >> (random() % 64));
        if (digits != "0" && random() % 4 == 0) digits += std::string(random() % 6, '0');
        std::string text = random() % 2 ? "-" : "";
        size_t point = random() % (digits.size() + 1);
        if (point == 0 || point == digits.size()) {
            text += digits;
        } else {
            text += digits.substr(0, point) + "." + digits.substr(point);
        }
        if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        json ours;
        ASSERT_TRUE(engine::parseJsonText(text, ours)) << text;
        EXPECT_TRUE(sameJsonDocument(ours, json::parse(text))) << text << ": " << ours.dump();
    }
}

TEST(JsonParse, RefusalsSayWhereAndWhy) {
    const struct {
        std::string text;
        JsonParseResult::Kind kind;
        size_t byte;
    } cases[] = {
        {"{\"a\": 1,\n \"b\": x}", JsonParseResult::kSyntax, 15},
        {"[1, 2", JsonParseResult::kSyntax, 5},
        {"[1e999]", JsonParseResult::kOutOfRange, 1},
        // nlohmann reads this as [1] and drops the rest; it is refused at the NUL.
        {std::string("[1]\0[2]", 7), JsonParseResult::kSyntax, 3},
        {std::string(5, '[') + std::string(5, ']'), JsonParseResult::kTooDeep, 4},
        {std::string(4, '[') + std::string(4, ']'), JsonParseResult::kOk, 0},
    };
    for (const auto& c : cases) {
        json out;
        JsonParseResult r = engine::parseJsonText(c.text, out, 4);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.byte, c.byte) << c.text;
    }
    // Deep enough to exhaust the stack of a reader that does not bound it.
    std::string deep(1'000'000, '[');
    json out;
    EXPECT_EQ(engine::parseJsonText(deep, out).kind, JsonParseResult::kTooDeep);
}
