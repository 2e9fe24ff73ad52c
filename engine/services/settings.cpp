#include "engine/services/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/json_values.h"
#include "engine/scene/loader.h"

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

namespace {

// The file a settings path names: the path itself, or the end of the links it leads through (a
// relative link counts from the folder of the link). Empty for a loop of links.
std::string resolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char buf[4096];
        ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        if (n < 0) return path;  // no link: the file itself, or nothing yet
        std::string to(buf, static_cast<size_t>(n));
        if (to.empty()) return path;
        if (to[0] != '/') {
            fs::path dir = fs::path(path).parent_path();
            to = (dir.empty() ? fs::path(to) : dir / to).string();
        }
        path = std::move(to);
    }
    return {};
}

// A temporary file of its own beside `target`, made here and now: a name no other game on the
// same file uses, created exclusively, so that a file or a link already there under that name is
// never opened. -1 when none can be made.
int createTemporary(const std::string& target, std::string& name) {
    static unsigned counter = 0;
    std::random_device chance;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%ld.%u.%08x.tmp", static_cast<long>(::getpid()), ++counter,
                      static_cast<unsigned>(chance()));
        name = target + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const std::string& text) {
    const char* d = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, d, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        d += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool Settings::open(const std::string& path, Log* log) {
    path_ = path;
    log_ = log;
    values_.clear();
    kept_.clear();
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
    nlohmann::json j;
    if (!readWholeFile(path, kMaxSettingsFileBytes, text, problem)) {
        problem = problem.substr(path.size() + 2);
    } else if (!parseJson(text, path, j, problem)) {
        // "not valid JSON (line 3)", "nested too deep (...)": the message without the file.
        problem = problem.substr(path.size() + 2);
    } else if (!j.is_object()) {
        problem = "is not a settings file";
    } else {
        for (auto& [k, v] : j.items()) {
            // A value that is not an integer in range is treated as absent, also one too large
            // for a signed 64-bit integer; it stays in the file as it was.
            if (v.is_number_integer() && numberFits<int>(v))
                values_[k] = v.get<int>();
            else
                kept_[k] = v.dump();
        }
        return true;
    }
    // Keep the damaged file for inspection and start from defaults. A link keeps pointing where
    // it did: the file it names is set aside, and the next write makes that file again.
    std::string damaged = resolveLinks(path);
    if (damaged.empty()) damaged = path;
    std::string aside = damaged + ".damaged";
    for (int i = 1; fs::exists(aside, ec); ++i) aside = damaged + ".damaged." + std::to_string(i);
    fs::rename(damaged, aside, ec);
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
    if (auto it = kept_.find(key); it != kept_.end()) kept_.erase(it);
    save();
    if (onWrite_) onWrite_(key, value);
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    auto kept = kept_.find(key);
    if (it == values_.end() && kept == kept_.end()) return;
    if (it != values_.end()) values_.erase(it);
    if (kept != kept_.end()) kept_.erase(kept);
    save();
}

void Settings::deleteAll() {
    values_.clear();
    kept_.clear();
    save();
}

std::string Settings::document() const {
    // The keys in order, the store's integers and the values kept as they were read.
    std::string text = "{";
    auto a = values_.begin();
    auto b = kept_.begin();
    bool first = true;
    while (a != values_.end() || b != kept_.end()) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        if (b == kept_.end() || (a != values_.end() && a->first < b->first)) {
            text += nlohmann::json(a->first).dump() + ": " + std::to_string(a->second);
            ++a;
        } else {
            text += nlohmann::json(b->first).dump() + ": " + b->second;
            ++b;
        }
    }
    return text + (first ? "}\n" : "\n}\n");
}

void Settings::save() {
    if (path_.empty()) return;
    lastSaveOk_ = false;
    const std::string text = document();
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // A link is written through: the file it names is replaced, the link stays.
    const std::string target = resolveLinks(path_);
    std::string tmp;
    int fd = target.empty() ? -1 : createTemporary(target, tmp);
    bool ok = fd >= 0;
    if (ok) {
        // The file keeps the permissions it had.
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
        ok = writeAll(fd, text) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
    }
    if (ok && !failBeforeRename_) {
        ok = std::rename(tmp.c_str(), target.c_str()) == 0;
        if (!ok) ::unlink(tmp.c_str());
    } else {
        // A crash here, as the test switch has it, leaves the temporary file behind; a write
        // that failed takes its own away.
        if (fd >= 0 && !failBeforeRename_) ::unlink(tmp.c_str());
        ok = false;
    }
    lastSaveOk_ = ok;
    if (!ok && !reportedSaveError_ && !failBeforeRename_ && log_) {
        reportedSaveError_ = true;
        log_->write("settings: cannot write " + path_ + "; changes are kept in memory only");
    }
}

}  // namespace engine
