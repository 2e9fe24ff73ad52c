#include "engine/services/text_shaping.h"

#include <fribidi/fribidi.h>

#include <vector>

namespace engine {

namespace {

// What FriBidi leaves where a ligature took its second letter.
constexpr FriBidiChar kLigatureFill = 0xFEFF;

// Letters only: digits, punctuation and the vowel marks of the Arabic block neither join nor
// make a line right to left, and shaped text keeps its marks.
bool isArabicLetter(FriBidiChar c) {
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
           (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF ||
           (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08C9);
}

// Strict UTF-8: a byte that does not start a well-formed sequence (an overlong form, a surrogate,
// beyond U+10FFFF, cut short) reads as U+FFFD, so that text from outside cannot decode into
// letters it does not hold.
std::vector<FriBidiChar> toUnicode(std::string_view s) {
    std::vector<FriBidiChar> u;
    u.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        FriBidiChar c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        static const FriBidiChar kMin[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        u.push_back(ok ? c : 0xFFFD);
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return u;
}

std::string toUtf8(const std::vector<FriBidiChar>& u) {
    std::string out;
    out.reserve(u.size() * 3);
    for (FriBidiChar c : u) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isPresentationForm(FriBidiChar c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

std::string shapeLine(std::string_view line) {
    std::vector<FriBidiChar> logical = toUnicode(line);
    // A line that holds presentation forms was shaped already: shaping it again would put it
    // back in logical order.
    bool arabic = false, shaped = false;
    for (FriBidiChar c : logical) {
        arabic = arabic || isArabicLetter(c);
        shaped = shaped || (isPresentationForm(c) && c != kLigatureFill);
    }
    if (!arabic || shaped) return std::string(line);

    auto len = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    std::vector<FriBidiStrIndex> toLogical(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;  // the first strong letter decides
    if (fribidi_log2vis(logical.data(), len, &direction, visual.data(), nullptr, toLogical.data(), nullptr) == 0)
        return std::string(line);
    std::vector<FriBidiChar> out;
    out.reserve(logical.size());
    for (FriBidiStrIndex i = 0; i < len; ++i) {
        // A lam-alef ligature leaves a fill where its alef was; it has no glyph of its own.
        auto from = static_cast<size_t>(toLogical[static_cast<size_t>(i)]);
        if (visual[static_cast<size_t>(i)] == kLigatureFill && logical[from] != kLigatureFill) continue;
        out.push_back(visual[static_cast<size_t>(i)]);
    }
    return toUtf8(out);
}

}  // namespace

bool hasArabicToShape(std::string_view text) {
    for (FriBidiChar c : toUnicode(text))
        if (isArabicLetter(c)) return true;
    return false;
}

std::string shapeArabic(std::string_view text) {
    if (!hasArabicToShape(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true) {
        size_t nl = text.find('\n', at);
        out += shapeLine(text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at));
        if (nl == std::string_view::npos) break;
        out += '\n';
        at = nl + 1;
    }
    return out;
}

}  // namespace engine
