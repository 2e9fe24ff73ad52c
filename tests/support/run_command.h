#pragma once
// Runs a shell command line and collects what it printed (stdout and stderr) and its exit code.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct CommandResult {
    int code = -1;
    std::string output;
};

inline CommandResult runCommand(const std::string& commandLine) {
    CommandResult r;
    FILE* p = popen((commandLine + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The fivedays program under test, with arguments.
inline CommandResult runFivedays(const std::string& args, const std::string& prefix = "") {
    return runCommand(prefix + std::string(FIVEDAYS_BIN) + " " + args);
}

}  // namespace testing_support
