/*
 * Turns the sound table into clips and looks them up by name. The library reads its file once, at
 * the first call that needs it, and keeps the result even when reading failed. A bad entry is
 * recorded as a problem and skipped, so the other sounds stay usable.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/audio/sound_library.h"
#include "engine/scene/loader.h"

namespace engine {

namespace {

// A sound file must stay inside the sounds folder: the front end opens it.
bool safeRelativePath(const std::string& s) {
    // The test looks at the text alone, not at the disk. Backslashes are refused on every platform
    // because Windows treats them as separators, and a NUL would cut the path short in C calls.
    if (s.empty() || s.find('\0') != std::string::npos || s.find('\\') != std::string::npos) return false;
    std::filesystem::path p(s);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole path parts: "a/../b.ogg" is refused although it ends up inside, while
    // "a..b.ogg" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

bool parseAudioClip(const std::string& name, const nlohmann::json& j, AudioClip& out, std::string& error) {
    const std::string where = "sound \"" + name + "\"";
    // Cleared first so a reused clip carries nothing over; after a failure it may be partly
    // filled.
    out = {};
    out.name = name;
    if (name.empty()) return error = "a sound needs a name", false;
    if (j.is_number()) {
        out.length = j.get<float>();
    } else if (j.is_object()) {
        // Unknown fields are errors, so a misspelt "lenght" is named instead of ignored.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "length" && it.key() != "file" && it.key() != "comment")
                return error = where + ": unknown field \"" + it.key() + "\"", false;
        if (!j.contains("length") || !j["length"].is_number())
            return error = where + ": \"length\" must be a number", false;
        out.length = j["length"].get<float>();
        if (j.contains("file")) {
            if (!j["file"].is_string()) return error = where + ": \"file\" must be a string", false;
            out.file = j["file"].get<std::string>();
            if (!safeRelativePath(out.file))
                return error = where + ": \"file\" must be a path inside the sounds folder", false;
        }
    } else {
        return error = where + ": expected a length or {\"length\", \"file\"}", false;
    }
    // Playback needs a positive length: a looping source takes its time modulo the length, which
    // has no result for 0.
    if (!std::isfinite(out.length) || out.length <= 0) return error = where + ": \"length\" must be above 0", false;
    return true;
}

void SoundLibrary::read() {
    // Set before the work, so a failed read is not tried again at each lookup.
    read_ = true;
    auto path = dir_ / "sounds.json";
    std::error_code ec;
    // A missing table is no problem in itself; the library is just empty and find reports the name
    // it lacks.
    if (!std::filesystem::exists(path, ec)) return;
    nlohmann::json doc;
    std::string err;
    if (!readJsonFile(path, doc, err)) {
        problems_.push_back(err);
        // find appends this text, so a failed lookup also says why the table could not be read.
        unreadable_ = "; " + err;
        return;
    }
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        problems_.push_back("sounds/sounds.json: expected {\"clips\": {name: length or {\"length\", \"file\"}}}");
        return;
    }
    for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
        auto clip = std::make_shared<AudioClip>();
        if (!parseAudioClip(it.key(), it.value(), *clip, err)) {
            problems_.push_back("sounds/sounds.json: " + err);
            continue;
        }
        clips_[clip->name] = std::move(clip);
    }
}

std::shared_ptr<const AudioClip> SoundLibrary::find(const std::string& name, std::string& error) {
    if (!read_) read();
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    error = "no sound \"" + name + "\" in " + (dir_ / "sounds.json").string() + unreadable_;
    return nullptr;
}

std::vector<std::string> SoundLibrary::clipsWithoutFile() {
    if (!read_) read();
    std::vector<std::string> out;
    for (auto& [name, clip] : clips_) {
        std::error_code ec;
        // The error code overload returns false on a failed check instead of throwing, so such a
        // clip is listed too.
        if (clip->file.empty() || !std::filesystem::is_regular_file(dir_ / clip->file, ec)) out.push_back(name);
    }
    return out;
}

const std::vector<std::string>& SoundLibrary::problems() {
    if (!read_) read();
    return problems_;
}

}  // namespace engine
