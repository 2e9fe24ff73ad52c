#pragma once
// A loopback HTTP server for tests (cpp-httplib on 127.0.0.1, a free port), with the replies the
// tests of the network-choice download need:
//   /number " 1 "   /one "1"   /zero "0"   /minus "-5"   /empty ""   /text "abc"
//   /big-number "99999999999"   /huge a body far over any cap (with its length)
//   /huge-chunked the same without a length   /slow "1" after a pause   /missing 404 with "1"
//   /held "1" once release() is called (or after 10 s)
// and refusedUrl(): an address on a port where nothing listens.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer {
public:
    explicit LoopbackServer(int slowMs = 1500) {
        auto text = [this](const char* path, std::string body, int status = 200) {
            server_.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
                res.status = status;
                res.set_content(body, "text/plain");
            });
        };
        text("/number", " 1 ");
        text("/one", "1");
        text("/zero", "0");
        text("/minus", "-5");
        text("/empty", "");
        text("/text", "abc");
        text("/big-number", "99999999999");
        text("/huge", std::string(1 << 20, '1'));
        text("/missing", "1", 404);
        server_.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= (1u << 20)) {
                    sink.done();
                    return true;
                }
                std::string part(16 * 1024, '1');
                return sink.write(part.data(), part.size());
            });
        });
        server_.Get("/slow", [slowMs](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
            res.set_content("1", "text/plain");
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            reached_ = true;
            reachedCv_.notify_all();
            releasedCv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("1", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The socket listens from the bind on: connections wait in its queue until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // An address on a loopback port that was free a moment ago, so a connection is refused.
    static std::string refusedUrl() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        int port = ntohs(a.sin_port);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(port) + "/number";
    }

    // /held: whether a request is being held, and letting it go.
    bool waitUntilHeld(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        return reachedCv_.wait_for(lock, limit, [this] { return reached_; });
    }
    bool released() {
        std::lock_guard<std::mutex> lock(mutex_);
        return released_;
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        releasedCv_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable reachedCv_, releasedCv_;
    bool reached_ = false, released_ = false;
};

}  // namespace testing_support
