/*
 * Keeps each call as a class and method pair and, when a log is set, writes one line naming both.
 */
#include "engine/services/host_bridge.h"

#include "engine/core/log.h"

namespace engine {

void HostBridge::callStatic(std::string_view className, std::string_view method) {
    calls_.push_back({std::string(className), std::string(method)});
    if (log_)
        log_->write("host bridge: " + std::string(className) + "." + std::string(method) +
                    "(): no host application on this platform");
}

}  // namespace engine
