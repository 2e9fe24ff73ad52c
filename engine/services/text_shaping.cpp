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

std::vector<FriBidiChar> toUnicode(std::string_view s) {
    // UTF-8 never takes fewer bytes than code points.
    std::vector<FriBidiChar> u(s.size() + 1);
    FriBidiStrIndex n =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, s.data(), static_cast<FriBidiStrIndex>(s.size()), u.data());
    u.resize(static_cast<size_t>(n > 0 ? n : 0));
    return u;
}

std::string toUtf8(const std::vector<FriBidiChar>& u) {
    std::string out(u.size() * 4 + 1, '\0');
    FriBidiStrIndex n =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, u.data(), static_cast<FriBidiStrIndex>(u.size()), out.data());
    out.resize(static_cast<size_t>(n > 0 ? n : 0));
    return out;
}

std::string shapeLine(std::string_view line) {
    std::vector<FriBidiChar> logical = toUnicode(line);
    bool arabic = false;
    for (FriBidiChar c : logical) arabic = arabic || isArabicLetter(c);
    if (!arabic) return std::string(line);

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
