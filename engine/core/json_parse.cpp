/*
 * Reads a JSON text in one pass by recursive descent, filling an nlohmann document as it goes.
 * parseJsonText makes a Reader, whose document method accepts an optional byte order mark, one
 * value and the blanks around it. There value picks a routine by the next byte, and object and
 * array call value again for their contents. All of them share the cursor p_, which steps back
 * only to place a fault at an earlier byte. value and the routines it calls return false with the
 * fault already recorded, so callers just pass the false upwards.
 */
#include "engine/core/json_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

using json = nlohmann::json;

// Serves one text only: neither the cursor nor result_ is ever reset. The text is viewed, not
// copied, so it must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : p_(text.data()), begin_(text.data()), end_(p_ + text.size()), maxDepth_(maxDepth) {}

    JsonParseResult document(json& out) {
        // No JSON value begins with 0xEF, so a partial mark is refused here, at offset 0, before
        // the cursor moves.
        if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return fail(JsonParseResult::kSyntax);
            p_ += 3;
        }
        skipSpace();
        if (!value(out, 0)) return result_;
        skipSpace();
        if (p_ != end_) return fail(JsonParseResult::kSyntax);
        return result_;
    }

private:
    // Only the first fault is kept, with the cursor's offset at that moment, so p_ must already
    // stand on the offending byte when this is called.
    JsonParseResult fail(JsonParseResult::Kind kind) {
        if (result_.kind == JsonParseResult::kOk) result_ = {kind, static_cast<size_t>(p_ - begin_)};
        return result_;
    }
    bool error(JsonParseResult::Kind kind = JsonParseResult::kSyntax) {
        fail(kind);
        return false;
    }

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Stops on the first byte that differs, so "trux" is reported at offset 3. Whatever follows a
    // complete word is left for the caller to judge.
    bool literal(std::string_view word) {
        for (char c : word) {
            if (p_ == end_ || *p_ != c) return error();
            ++p_;
        }
        return true;
    }

    // Expects blanks to be skipped already. The end check here lets the routines below read *p_ at
    // once. A byte that starts nothing else goes to number, which refuses it unless it is a minus
    // or a digit.
    bool value(json& out, int depth) {
        if (p_ == end_) return error();
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                if (!literal("true")) return false;
                out = true;
                return true;
            case 'f':
                if (!literal("false")) return false;
                out = false;
                return true;
            case 'n':
                if (!literal("null")) return false;
                out = nullptr;
                return true;
            default:
                return number(out);
        }
    }

    bool object(json& out, int depth) {
        // Checked before the bracket is consumed, so the fault points at the bracket that went too
        // deep. The outermost container has depth 1: with a limit of 2, [[1]] is read and [[[1]]]
        // is refused at offset 2.
        if (depth > maxDepth_) return error(JsonParseResult::kTooDeep);
        ++p_;  // {
        out = json::object();
        auto& members = *out.get_ptr<json::object_t*>();
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        while (true) {
            if (p_ == end_ || *p_ != '"') return error();
            // The key was moved from in the previous round, and string appends, so it has to be
            // emptied first.
            key.clear();
            if (!string(key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return error();
            ++p_;
            skipSpace();
            json v;
            if (!value(v, depth)) return false;
            // A key given twice keeps the value given last.
            members.insert_or_assign(std::move(key), std::move(v));
            skipSpace();
            if (p_ == end_) return error();
            // After a comma the loop demands another key, which is why {"a":1,} is refused at the
            // closing brace.
            if (*p_ == ',') {
                ++p_;
                skipSpace();
                continue;
            }
            if (*p_ != '}') return error();
            ++p_;
            return true;
        }
    }

    bool array(json& out, int depth) {
        if (depth > maxDepth_) return error(JsonParseResult::kTooDeep);
        ++p_;  // [
        out = json::array();
        auto& items = *out.get_ptr<json::array_t*>();
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            // The element is read in place, without a temporary. The reference from back() stays
            // good because items does not grow again until that element is finished.
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            skipSpace();
            if (p_ == end_) return error();
            if (*p_ == ',') {
                ++p_;
                skipSpace();
                continue;
            }
            if (*p_ != ']') return error();
            ++p_;
            return true;
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u"; -1 when they are not.
    int codeUnit() {
        // With fewer than four bytes left the escape cannot be complete; the cursor still moves
        // past the valid hex digits, so that the fault lands on the first byte that is not one, or
        // on the end.
        if (end_ - p_ < 4) {
            while (p_ != end_ && hexDigit(*p_) >= 0) ++p_;
            return -1;
        }
        int v = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            int d = hexDigit(*p_);
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    }

    // Packs the code point into one to four bytes, six bits in each continuation byte. For
    // example, 0xE9 is below 0x800 and gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    static void appendUtf8(std::string& s, uint32_t c) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes at p_, which is not ASCII.
    bool utf8(std::string& s) {
        // Past the end this yields 0, which lies outside every accepted range, so a sequence cut
        // short fails the ordinary range check.
        auto byte = [&](int i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
        unsigned char b = byte(0);
        int n = 0;
        unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
        // The lead byte sets the length, and for four leads it also narrows the second byte: E0
        // and F0 would otherwise admit overlong forms, ED surrogates, and F4 values above
        // 0x10FFFF. C0 and C1 could only start overlong forms and are refused.
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return error();
        }
        const char* start = p_;
        ++p_;
        for (int i = 1; i < n; ++i, ++p_) {
            unsigned c = byte(0);
            unsigned l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
            if (c < l || c > h) return error();
        }
        // Nothing is appended until the whole sequence has passed.
        s.append(start, static_cast<size_t>(n));
        return true;
    }

    // Appends the decoded text to s, so the caller passes it empty. The cursor must be on the
    // opening quote and ends just after the closing one.
    bool string(std::string& s) {
        ++p_;  // the opening quote
        while (true) {
            // Plain printable ASCII goes across in runs.
            const char* run = p_;
            while (p_ != end_) {
                auto c = static_cast<unsigned char>(*p_);
                if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
                ++p_;
            }
            s.append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return error();
            auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Control characters may appear only as escapes, so a raw line break or tab inside a
            // string is a fault.
            if (c < 0x20) return error();
            if (c >= 0x80) {
                if (!utf8(s)) return false;
                continue;
            }
            // An escape.
            ++p_;
            if (p_ == end_) return error();
            char e = *p_++;
            switch (e) {
                case '"':
                    s += '"';
                    break;
                case '\\':
                    s += '\\';
                    break;
                case '/':
                    s += '/';
                    break;
                case 'b':
                    s += '\b';
                    break;
                case 'f':
                    s += '\f';
                    break;
                case 'n':
                    s += '\n';
                    break;
                case 'r':
                    s += '\r';
                    break;
                case 't':
                    s += '\t';
                    break;
                case 'u': {
                    int u = codeUnit();
                    if (u < 0) return error();
                    uint32_t code = static_cast<uint32_t>(u);
                    if (u >= 0xD800 && u <= 0xDBFF) {
                        // A high surrogate needs its low one at once.
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return error();
                        p_ += 2;
                        int low = codeUnit();
                        // This also catches the -1 of a malformed escape.
                        if (low < 0xDC00 || low > 0xDFFF) return error();
                        code = 0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) +
                               (static_cast<uint32_t>(low) - 0xDC00);
                    } else if (u >= 0xDC00 && u <= 0xDFFF) {
                        return error();
                    }
                    appendUtf8(s, code);
                    break;
                }
                default:
                    // Steps back onto the unknown escape letter, so that the reported offset names
                    // it.
                    --p_;
                    return error();
            }
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool number(json& out) {
        const char* start = p_;
        bool negative = false;
        if (*p_ == '-') {
            negative = true;
            ++p_;
        }
        // The digits, gathered into one integer while it is exact, for the quick path below.
        uint64_t mantissa = 0;
        bool exact = true;
        int scale = 0;  // the power of ten the digits are multiplied by
        // The limit leaves room for one more digit: 18 nines times ten plus nine still fits in 64
        // bits. Past it digits are dropped, and exact turns false so that the incomplete mantissa
        // is not used.
        auto take = [&](char c) {
            if (mantissa <= 999'999'999'999'999'999ull)
                mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            else
                exact = false;
        };
        if (p_ == end_ || !digit(*p_)) return error();
        // A leading zero stands alone. In 012 the number ends after the 0, and the caller then
        // meets the 1 where it expects a separator or the end.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && digit(*p_)) take(*p_++);
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return error();
            while (p_ != end_ && digit(*p_)) {
                take(*p_++);
                // Each fraction digit lowers the scale by one: 12.5 gives mantissa 125 and scale
                // -1, hence 125 / 10 below.
                --scale;
            }
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            bool down = false;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) down = *p_++ == '-';
            if (p_ == end_ || !digit(*p_)) return error();
            // The cap keeps a long exponent from overflowing the int.
            int e = 0;
            while (p_ != end_ && digit(*p_)) e = std::min(e * 10 + (*p_++ - '0'), 100'000);
            scale += down ? -e : e;
        }
        if (whole) {
            if (negative) {
                int64_t v = 0;
                // An out-of-range result falls through to the double path, as 18446744073709551616
                // does in the unsigned branch.
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            } else {
                uint64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            }
            // Too large for an integer: a double, as any other number.
        }
        // Most numbers in the project's files are short decimals: digits that a double holds
        // exactly, times a power of ten that it holds exactly, make one correctly rounded
        // operation, the value strtod gives.
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (exact && mantissa <= (1ull << 53) && scale >= -22 && scale <= 22) {
            double d = static_cast<double>(mantissa);
            // Negative scales divide, because 0.1 has no exact double while 10 does.
            d = scale < 0 ? d / kPowers[-scale] : d * kPowers[scale];
            out = negative ? -d : d;
            return true;
        }
        // strtod needs the number alone, ended by a NUL.
        std::string digits(start, p_);
        double d = std::strtod(digits.c_str(), nullptr);
        // Only overflow is refused, at the first byte of the number; a tiny value such as 1e-400
        // comes back finite and is kept.
        if (!std::isfinite(d)) {
            p_ = start;
            return error(JsonParseResult::kOutOfRange);
        }
        out = d;
        return true;
    }

    const char* p_;
    const char* begin_;
    // Declared after p_ because its initialiser reads p_.
    const char* end_;
    int maxDepth_;
    JsonParseResult result_;
};

}  // namespace

JsonParseResult parseJsonText(std::string_view text, nlohmann::json& out, int maxDepth) {
    Reader r(text, maxDepth);
    JsonParseResult res = r.document(out);
    // A failed read may have filled part of the document already.
    if (!res) out = nullptr;
    return res;
}

}  // namespace engine
