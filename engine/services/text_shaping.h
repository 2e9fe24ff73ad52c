#pragma once
// Arabic text shaping for labels: the letters of each line are joined into their presentation
// forms (initial, medial, final, isolated, and the lam-alef ligatures) and the line is put in
// visual order, so that a renderer that draws glyphs left to right shows it as it is read.
//
// A line without Arabic letters, or one that holds presentation forms already (it was shaped),
// comes back unchanged, so Latin labels, digits and shaped text are safe to pass again.

#include <string>
#include <string_view>

namespace engine {

// UTF-8 in, UTF-8 out; lines are shaped one by one and keep their line breaks.
std::string shapeArabic(std::string_view text);

// True when the text holds a letter of the Arabic blocks that shaping would join.
bool hasArabicToShape(std::string_view text);

}  // namespace engine
