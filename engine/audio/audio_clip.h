#pragma once
// Sound clips: a name, a length and, where there is one, a sound file for the front end.
//
// assets/sounds/sounds.json:
//   {"clips": {"doorOpen": {"length": 1.2, "file": "door_open.ogg"},
//              "buttonClick": 0.15}}          (a bare number is the length, with no file)
// A file is a path inside assets/sounds/; an absolute path or one that climbs out with ".." is
// refused.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr const char* kAssetKind = "sound";
    std::string name;
    float length = 0;
    std::string file;  // relative to assets/sounds/; "" when the clip has no sound file
};

// Reads one entry of the table; false with a message naming the clip when it is wrong.
bool parseAudioClip(const std::string& name, const nlohmann::json& j, AudioClip& out, std::string& error);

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
};

}  // namespace engine
