// Arabic shaping: letters joined into their presentation forms, lines in visual order, and text
// without Arabic letters left alone.

#include "engine/services/text_shaping.h"

#include <gtest/gtest.h>

#include "engine/ui/elements.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// UTF-8 of a list of code points, so that the expected forms read as numbers.
std::string utf8(std::initializer_list<char32_t> cps) {
    // Takes code points up to U+FFFF, in one, two or three bytes. U+0628 gives 0xC0 | 0x18 = D8,
    // then 0x80 | 0x28 = A8.
    std::string out;
    for (char32_t c : cps) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Presentation forms land in this branch: U+FE8F becomes EF BA 8F.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct Case {
    const char* what;
    std::string in;
    std::string out;
};

}  // namespace

TEST(TextShaping, JoinsLettersAndPutsLinesInVisualOrder) {
    const char32_t beh = 0x0628, lam = 0x0644, alef = 0x0627, seen = 0x0633, meem = 0x0645, yeh = 0x064A, waw = 0x0648;
    // Expected strings are in visual order, leftmost glyph first, so a word's final form comes
    // before its initial one: two behs give FE90 (final), then FE91 (initial). In the malformed
    // case, D9 announces a second byte but D8 starts a new letter, so the lone D9 becomes U+FFFD.
    // It was first in the input and so ends up on the right.
    const Case cases[] = {
        {"empty", "", ""},
        {"Latin and digits stay", "Hard mode 2", "Hard mode 2"},
        {"a lone letter is isolated", utf8({beh}), utf8({0xFE8F})},
        {"two letters: initial then final, drawn right to left", utf8({beh, beh}), utf8({0xFE90, 0xFE91})},
        {"three letters: the middle one medial", utf8({beh, beh, beh}), utf8({0xFE90, 0xFE92, 0xFE91})},
        {"lam and alef make one ligature", utf8({lam, alef}), utf8({0xFEFB})},
        {"a word with a ligature inside", utf8({seen, lam, alef, meem}), utf8({0xFEE1, 0xFEFC, 0xFEB3})},
        {"a letter that does not join on to the next one", utf8({yeh, waw, meem}), utf8({0xFEE1, 0xFEEE, 0xFEF3})},
        {"Arabic first: the line runs right to left, Latin and digits keep their own order",
         utf8({lam, alef, ' ', seen, lam, alef, meem, ' ', '1', '2', ' ', 'a', 'b', 'c'}),
         utf8({'a', 'b', 'c', ' ', '1', '2', ' ', 0xFEE1, 0xFEFC, 0xFEB3, ' ', 0xFEFB})},
        {"Latin first: the line runs left to right around the Arabic word",
         utf8({'L', 'v', ' ', beh, beh, ' ', 'o', 'k'}), utf8({'L', 'v', ' ', 0xFE90, 0xFE91, ' ', 'o', 'k'})},
        {"a number after an Arabic word belongs to it, even in a Latin line", utf8({'L', 'v', ' ', beh, beh, ' ', '2'}),
         utf8({'L', 'v', ' ', '2', ' ', 0xFE90, 0xFE91})},
        {"each line on its own", utf8({beh, '\n', 'a', 'b'}), utf8({0xFE8F, '\n', 'a', 'b'})},
        {"Arabic-Indic digits alone are not letters", utf8({0x0661, 0x0662}), utf8({0x0661, 0x0662})},
        {"a byte that is not UTF-8 stands for itself as U+FFFD", "\xd9" + utf8({beh}), utf8({0xFE8F, 0xFFFD})},
        {"text without Arabic passes whatever its bytes", "caf\xc3\xa9 \xff", "caf\xc3\xa9 \xff"},
    };
    for (const Case& c : cases) {
        // The case's label goes into the failure message, since the strings themselves are hard to
        // tell apart when printed.
        EXPECT_EQ(shapeArabic(c.in), c.out) << c.what;
        // Shaped text holds presentation forms only: a second pass changes nothing.
        EXPECT_EQ(shapeArabic(c.out), c.out) << c.what << " (shaped twice)";
    }
}

TEST(TextShaping, LabelsShapeThroughTheServices) {
    testing_support::TestWorld tw;
    // An ASSERT, because the next line dereferences the object this scene creates.
    ASSERT_TRUE(tw.load(R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "x"}]}]})").empty());
    auto* t = tw.find("Label")->getComponent<Text>();
    // The text starts with Arabic, so the line runs right to left and the trailing " 3" is drawn
    // at the left end, as "3 " before the joined word.
    t->loadText(utf8({0x0628, 0x0628}) + " 3");
    t->shapeText();
    EXPECT_EQ(t->text(), "3 " + utf8({0xFE90, 0xFE91}));
    // The same label is loaded again with Latin text, which shows that nothing of the earlier
    // shaping stays behind.
    t->loadText("Normal");
    t->shapeText();
    EXPECT_EQ(t->text(), "Normal");
}
