#pragma once
// HTTP GET off the main thread. Each request runs on a worker thread of its own (libcurl, loaded
// when the first request is made; without it every request fails as a network failure would); its
// result waits there until the start of a later frame, when the callback runs on the main thread,
// so game code never blocks on the network and never sees another thread.
//
// Only http and https addresses are fetched, redirects included. A request ends with an error
// when it cannot connect within the connect timeout, does not finish within the total timeout,
// sends a body larger than the cap, or answers with a status outside 200-299.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"

namespace engine {

struct HttpResult {
    bool ok = false;    // a reply in 200-299 whose body arrived whole
    long status = 0;    // the HTTP status, 0 when no reply came
    std::string body;   // empty unless ok
    std::string error;  // what went wrong, for the log; empty when ok
};

struct HttpOptions {
    float connectTimeout = 5;  // seconds
    float totalTimeout = 10;   // seconds, connecting included
    size_t maxBodyBytes = 64 * 1024;
    int maxRedirects = 3;
    bool allowNetwork = true;  // off: every request fails at once (fuzzing a scene, say)
};

// Whether an address may be fetched: http or https with a host. False with the reason.
bool isFetchableAddress(std::string_view url, std::string* why = nullptr);

class HttpClient : public Subsystem {
public:
    using Callback = std::function<void(const HttpResult&)>;

    // The runtime library the requests go through.
    static constexpr const char* kLibrary = "libcurl.so.4";

    explicit HttpClient(std::string libraryFile = kLibrary) : libraryFile_(std::move(libraryFile)) {}
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpOptions options;

    // Starts a GET. The callback runs on the main thread at the start of a later frame (also for
    // an address that is refused at once), never inside this call.
    void get(std::string url, Callback done);

    // Requests started and not yet handed over.
    size_t pending() const;
    // Hands over the results that are complete now. The world calls it at the start of each
    // frame; tests outside a frame may too. Returns how many were handed over.
    size_t deliver();

    void frameBegin() override { deliver(); }

    struct Library;  // the library's functions, or why it cannot be used

private:
    // Loads the library on first use (once per file for the process).
    const Library& library();

    struct Request;
    std::string libraryFile_;
    std::vector<std::shared_ptr<Request>> requests_;
    mutable std::mutex mutex_;  // guards each request's done flag and result
};

// Adds the HTTP client to a world.
HttpClient& installHttp(World& w);

}  // namespace engine
