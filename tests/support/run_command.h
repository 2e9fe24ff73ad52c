#pragma once
// Runs a shell command line and collects what it printed (stdout and stderr) and its exit code.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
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

// The fivedays program under test in a window on a virtual X server of the given size
// ("1920x1080x24"). xvfb-run's own exit status also reports its clean-up, which can fail on a busy
// machine after the program ended well, so the program's status is read from a line printed after
// it and taken out of the output.
inline CommandResult runFivedaysOnScreen(const std::string& args, const std::string& screen) {
    const std::string marker = "fivedays-exit ";
    CommandResult r =
        runCommand("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " + screen + "' sh -c '\"$@\"; echo \"" +
                   marker + "$?\"' sh " + std::string(FIVEDAYS_BIN) + " " + args);
    size_t at = r.output.rfind(marker);
    if (at != std::string::npos) {
        r.code = std::atoi(r.output.c_str() + at + marker.size());
        r.output.erase(at);
    }
    return r;
}

}  // namespace testing_support
