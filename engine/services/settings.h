#pragma once
// The settings store: integers under string keys, 0 when absent, read at use. An in-memory map
// written through to a JSON file, replaced atomically: written to a temporary file of its own
// (a unique name, created exclusively beside the file, never through a link), flushed and renamed
// over the file, so that neither a crash nor a second game on the same file leaves it in part. A
// settings file that is a link is written through to the file it names, and stays a link. What
// the file holds that the store does not read (a text, a fraction, a list) is written back as it
// stood. A damaged file is kept aside under another name, reported once in the log, and the game
// starts from defaults.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

class Settings {
public:
    // Memory only until open() is called.
    Settings() = default;

    // Reads the file (absent is fine) and writes through to it from now on. Returns false when
    // the file was damaged (it is then moved aside) or could not be read.
    bool open(const std::string& path, Log* log = nullptr);
    const std::string& path() const { return path_; }

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

    // Called after every write (the trace of headless runs listens).
    void setWriteListener(std::function<void(std::string_view, int)> fn) { onWrite_ = std::move(fn); }

    // For tests: stop a save after the temporary file is written and before the rename, as a
    // crash there would.
    void failBeforeRename(bool on) { failBeforeRename_ = on; }
    // True when the last save reached the file.
    bool lastSaveOk() const { return lastSaveOk_; }

    // The user's config directory for the game ($XDG_CONFIG_HOME or ~/.config, then "fivedays").
    static std::string defaultPath();

private:
    void save();
    std::string document() const;
    std::map<std::string, int, std::less<>> values_;
    // What the file held under keys the store does not read as integers, as JSON text.
    std::map<std::string, std::string, std::less<>> kept_;
    std::string path_;
    Log* log_ = nullptr;
    std::function<void(std::string_view, int)> onWrite_;
    bool failBeforeRename_ = false;
    bool lastSaveOk_ = true;
    bool reportedSaveError_ = false;
};

}  // namespace engine
