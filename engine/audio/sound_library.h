#pragma once
// The sound clips of a project, from assets/sounds/sounds.json.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clips of assets/sounds/sounds.json, read on first use.
class SoundLibrary {
public:
    explicit SoundLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::shared_ptr<const AudioClip> find(const std::string& name, std::string& error);
    const std::vector<std::string>& problems();
    const std::filesystem::path& dir() const { return dir_; }
    // The clips of the table that have no sound file, or whose file is not in the folder: the
    // front end plays a placeholder for them. Sorted by name.
    std::vector<std::string> clipsWithoutFile();

private:
    void read();
    std::filesystem::path dir_;
    bool read_ = false;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::vector<std::string> problems_;
    std::string unreadable_;  // why sounds.json could not be read, for the message of a missing sound
};

}  // namespace engine
