/*
 * Opens web addresses by starting an external program, and records what it was asked to open.
 * Browser::openURL() checks and logs the address, then passes it to the opener if there is one.
 * SpawnOpener starts its program without waiting for it, so ended children are collected later by
 * reap(), after each start, from Browser::poll() and on destruction.
 */
#include "engine/services/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/services/http.h"

extern char** environ;

namespace engine {

SpawnOpener::~SpawnOpener() { reap(); }

bool SpawnOpener::open(const std::vector<std::string>& argv, std::string& error) {
    // The pointers refer to program_ and argv themselves, which must stay unchanged until the
    // spawn call returns.
    std::vector<char*> args;
    args.push_back(const_cast<char*>(program_.c_str()));
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number rather than setting errno, hence strerror(rc).
    int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        error = program_ + " could not be started: " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    reap();
    return true;
}

bool SpawnOpener::reap() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // With WNOHANG a running child gives 0 and stays listed; ECHILD means there is nothing
        // left to wait for.
        return r == pid || (r < 0 && errno == ECHILD);
    });
    return children_.empty();
}

bool Browser::acceptable(std::string_view url, std::string* why) {
    // The same rule as for fetching: a web address and nothing else.
    return isFetchableAddress(url, why);
}

namespace {

// An address as a log line may show it: control characters as \xNN, so that a refused address
// cannot forge lines of its own.
std::string printable(std::string_view s) {
    std::string out;
    for (char c : s) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and get escaped.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool Browser::openURL(std::string_view url) {
    std::string why;
    if (!acceptable(url, &why)) {
        if (log_) log_->write("browser: refused \"" + printable(url) + "\": " + why);
        return false;
    }
    // Recorded before the opener runs, so opened_ also holds addresses whose start failed.
    opened_.emplace_back(url);
    if (log_) log_->write("browser: open " + std::string(url));
    if (!opener_) return true;
    if (!opener_->open({std::string(url)}, why)) {
        if (log_) log_->write("browser: " + why);
        return false;
    }
    return true;
}

void Browser::poll() {
    if (auto* s = dynamic_cast<SpawnOpener*>(opener_.get())) s->reap();
}

}  // namespace engine
