#include "engine/services/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/json_values.h"

namespace engine {

// The world's settings store, made on first use; every write shows in the trace.
Settings& World::settings() {
    if (!settings_) {
        auto s = std::make_shared<Settings>();
        s->setWriteListener([this](std::string_view key, int value) {
            if (trace_.enabled()) trace_.emit("settings", {{"key", key}, {"value", value}});
        });
        settings_ = std::move(s);
    }
    return *static_cast<Settings*>(settings_.get());
}

namespace fs = std::filesystem;

std::string Settings::defaultPath() {
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.config";
    else
        base = ".";
    return base + "/fivedays/settings.json";
}

bool Settings::open(const std::string& path, Log* log) {
    path_ = path;
    log_ = log;
    values_.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    std::string text, problem;
    if (!fs::is_regular_file(path, ec)) {
        // A folder, a pipe or a device: nothing to read, and nothing to rename aside or to
        // replace with a file of our own. The game runs from defaults and keeps its changes in
        // memory.
        readWholeFile(path, kMaxSettingsFileBytes, text, problem);
        path_.clear();
        if (log_) log_->write("settings: " + problem + "; starting from defaults, changes are kept in memory only");
        return false;
    }
    if (!readWholeFile(path, kMaxSettingsFileBytes, text, problem)) {
        problem = problem.substr(path.size() + 2);
    } else {
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            problem = "is not a settings file";
        } else {
            for (auto& [k, v] : j.items()) {
                // A value that is not an integer in range is treated as absent, also one too
                // large for a signed 64-bit integer.
                if (v.is_number_integer() && numberFits<int>(v)) values_[k] = v.get<int>();
            }
            return true;
        }
    }
    // Keep the damaged file for inspection and start from defaults.
    std::string aside = path + ".damaged";
    for (int i = 1; fs::exists(aside, ec); ++i) aside = path + ".damaged." + std::to_string(i);
    fs::rename(path, aside, ec);
    if (log_) log_->write("settings: " + path + " " + problem + "; kept as " + aside + ", starting from defaults");
    return false;
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    save();
    if (onWrite_) onWrite_(key, value);
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void Settings::deleteAll() {
    values_.clear();
    save();
}

void Settings::save() {
    if (path_.empty()) return;
    lastSaveOk_ = false;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string text = j.dump(2) + "\n";
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        const char* d = text.data();
        size_t left = text.size();
        while (ok && left > 0) {
            ssize_t n = ::write(fd, d, left);
            if (n <= 0)
                ok = false;
            else {
                d += n;
                left -= static_cast<size_t>(n);
            }
        }
        ok = ok && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
    }
    if (ok && !failBeforeRename_)
        ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
    else
        ok = false;
    lastSaveOk_ = ok;
    if (!ok && !reportedSaveError_ && !failBeforeRename_ && log_) {
        reportedSaveError_ = true;
        log_->write("settings: cannot write " + path_ + "; changes are kept in memory only");
    }
}

}  // namespace engine
