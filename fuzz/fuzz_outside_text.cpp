// Text that comes from outside the game: a server's reply read as the network choice, an address
// to open, a label to shape. None may crash; the reply reads as a number exactly when strtoll
// says it is a whole 32-bit one, and a shaped line (one that holds presentation forms) is left
// as it is by a second pass.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/browser.h"
#include "engine/services/text_shaping.h"
#include "game/shell/AdNetworkChoice.h"

namespace {

bool referenceWholeInt(const std::string& s, long long& out) {
    size_t a = s.find_first_not_of(" \t\n\r\v\f"), b = s.find_last_not_of(" \t\n\r\v\f");
    if (a == std::string::npos) return false;
    std::string t = s.substr(a, b - a + 1);
    size_t digits = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (digits >= t.size() || t.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    errno = 0;
    out = std::strtoll(t.c_str(), nullptr, 10);
    return errno == 0 && out >= INT32_MIN && out <= INT32_MAX;
}

// Whether UTF-8 text holds an Arabic presentation form (U+FB50-U+FDFF, U+FE70-U+FEFE).
bool holdsPresentationForm(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]),
             c = static_cast<unsigned char>(s[i + 2]);
        if (a != 0xEF || (c & 0xC0) != 0x80) continue;
        unsigned cp = 0xF000 | ((b & 0x3Fu) << 6) | (c & 0x3Fu);
        if ((cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    long long expected = 0;
    bool ok = referenceWholeInt(text, expected);
    auto got = game::parseWholeInt(text);
    if (got.has_value() != ok || (ok && *got != expected)) __builtin_trap();
    engine::Browser::acceptable(text);
    std::string once = engine::shapeArabic(text);
    if (once.find('\n') == std::string::npos && holdsPresentationForm(once) && engine::shapeArabic(once) != once)
        __builtin_trap();
    return 0;
}
