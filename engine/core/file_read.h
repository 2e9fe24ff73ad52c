#pragma once
// Reading a whole file that came from outside the program (settings, scenes, clips, the sound
// list, input and ad scripts). Only a regular file is read, and only up to a cap: a directory, a
// FIFO or a device gives an error naming the file instead of an empty read, a hang or a read
// that never ends. A FIFO is never opened, so a missing writer cannot block the start.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The caps of what the engine reads: JSON assets (scenes, templates, clips, the sound list, the
// project, ad scripts), input scripts and the settings file. The real files are far smaller.
inline constexpr size_t kMaxAssetFileBytes = size_t{16} << 20;
inline constexpr size_t kMaxScriptFileBytes = size_t{64} << 20;
inline constexpr size_t kMaxSettingsFileBytes = size_t{1} << 20;

// The whole of `path` in `out`. False with `error` set to "<path>: <why>" when it is not a
// regular file, cannot be read or holds more than `maxBytes`.
bool readWholeFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error);

// True when no array or object in the JSON `text` is nested more than `maxDepth` deep. It scans
// the text without parsing it (strings are skipped), so a line of ten thousand brackets is
// refused before anything copies or walks it recursively.
bool jsonDepthWithin(std::string_view text, int maxDepth);

}  // namespace engine
