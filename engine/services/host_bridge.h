#pragma once
// Static calls on a class of the host application (a Java class on a phone). There is no host
// on the desktop: each call is written to the log and recorded, and returns.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class HostBridge {
public:
    struct Call {
        std::string className;
        std::string method;
    };
    // Calls a static method that takes no arguments and returns nothing.
    void callStatic(std::string_view className, std::string_view method);
    const std::vector<Call>& calls() const { return calls_; }
    void setLog(Log* log) { log_ = log; }

private:
    std::vector<Call> calls_;
    Log* log_ = nullptr;
};

}  // namespace engine
