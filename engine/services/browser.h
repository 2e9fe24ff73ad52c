#pragma once
// Opening web pages. An address is checked first: http or https with a host, and no spaces or
// control characters; anything else is refused with a log line naming it. An accepted address
// goes to the opener as one argument of its own: the desktop's opener is started directly
// (posix_spawn, no shell), so quotes, semicolons or "$(...)" in an address are only characters
// of the address. Headless there is no opener: the pages are recorded for tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// Starts a program with its arguments as given.
class Opener {
public:
    virtual ~Opener() = default;
    // False with the reason when it could not be started.
    virtual bool open(const std::vector<std::string>& argv, std::string& error) = 0;
};

// The desktop's opener: a program found on PATH (xdg-open by default), started without a
// shell. Children are reaped as they end.
class SpawnOpener : public Opener {
public:
    explicit SpawnOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SpawnOpener() override;
    bool open(const std::vector<std::string>& argv, std::string& error) override;
    // Reaps children that have ended; true when none is left running.
    bool reap();
    const std::string& program() const { return program_; }

private:
    std::string program_;
    std::vector<int> children_;
};

class Browser {
public:
    // Checks an address and hands it to the opener. False (and a log line) when it is refused
    // or the opener failed. Every accepted address is recorded and written to the log.
    bool openURL(std::string_view url);

    // Whether an address may be opened; false with the reason.
    static bool acceptable(std::string_view url, std::string* why = nullptr);

    void setOpener(std::unique_ptr<Opener> o) { opener_ = std::move(o); }
    Opener* opener() const { return opener_.get(); }
    void setLog(Log* log) { log_ = log; }
    // The addresses accepted, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    void poll();

private:
    std::unique_ptr<Opener> opener_;
    Log* log_ = nullptr;
    std::vector<std::string> opened_;
};

}  // namespace engine
