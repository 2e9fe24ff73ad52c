#pragma once
// Sound clips: a name, a length and, where there is one, a sound file for the front end.
//
// assets/sounds/sounds.json:
//   {"clips": {"doorOpen": {"length": 1.2, "file": "door_open.ogg"},
//              "buttonClick": 0.15}}          (a bare number is the length, with no file)
// A file is a path inside assets/sounds/; an absolute path or one that climbs out with ".." is
// refused.

#include <memory>
#include <nlohmann/json_fwd.hpp>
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

}  // namespace engine
