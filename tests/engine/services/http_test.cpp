// HTTP GET against a loopback server: what each kind of reply gives, the timeouts and the body
// cap, the schemes refused, and that the frame never waits for the network.

#include "engine/services/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "support/loopback_server.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::LoopbackServer;

namespace {

// Steps frames until the request is handed over (the result arrives in real time).
std::optional<HttpResult> fetchThroughFrames(testing_support::TestWorld& tw, const std::string& url) {
    auto* http = tw.world->system<HttpClient>();
    std::optional<HttpResult> got;
    http->get(url, [&](const HttpResult& r) { got = r; });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!got && std::chrono::steady_clock::now() < until) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
}

}  // namespace

TEST(Http, EachKindOfReplyGivesItsResult) {
    LoopbackServer server(600);
    testing_support::TestWorld tw;
    auto* http = tw.world->system<HttpClient>();
    ASSERT_NE(http, nullptr);
    http->options.totalTimeout = 0.3f;
    http->options.maxBodyBytes = 64 * 1024;
    struct Case {
        std::string url;
        bool ok;
        long status;
        std::string bodyOrError;  // the body when ok, a part of the error otherwise
    };
    const Case cases[] = {
        {server.url("/number"), true, 200, " 1 "},
        {server.url("/empty"), true, 200, ""},
        {server.url("/text"), true, 200, "abc"},
        {server.url("/huge"), false, 200, "larger than 65536 bytes"},
        {server.url("/huge-chunked"), false, 200, "larger than 65536 bytes"},
        {server.url("/slow"), false, 0, "timeout"},
        {server.url("/missing"), false, 404, "status 404"},
        {LoopbackServer::refusedUrl(), false, 0, ""},
        {"ftp://127.0.0.1/number", false, 0, "only http and https"},
        {"file:///etc/passwd", false, 0, "only http and https"},
        {"http://127.0.0.1/a b", false, 0, "space"},
        {"", false, 0, "no address"},
    };
    for (const Case& c : cases) {
        auto r = fetchThroughFrames(tw, c.url);
        ASSERT_TRUE(r.has_value()) << c.url;
        EXPECT_EQ(r->ok, c.ok) << c.url << ": " << r->error;
        if (c.status) {
            EXPECT_EQ(r->status, c.status) << c.url;
        }
        if (c.ok) {
            EXPECT_EQ(r->body, c.bodyOrError) << c.url;
        } else {
            EXPECT_TRUE(r->body.empty()) << c.url;
            EXPECT_FALSE(r->error.empty()) << c.url;
            EXPECT_NE(r->error.find(c.bodyOrError), std::string::npos) << c.url << ": " << r->error;
        }
    }
    EXPECT_EQ(http->pending(), 0u);
}

TEST(Http, TheFrameNeverWaitsAndTheResultComesBetweenFrames) {
    LoopbackServer server;
    testing_support::TestWorld tw;
    auto* http = tw.world->system<HttpClient>();
    int calls = 0;
    std::thread::id callbackThread;
    http->get(server.url("/held"), [&](const HttpResult& r) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(r.ok);
    });
    EXPECT_EQ(calls, 0);  // never inside the call
    ASSERT_TRUE(server.waitUntilHeld(std::chrono::seconds(5)));
    // The server holds the reply; the game runs on.
    tw.step(120);
    EXPECT_FALSE(server.released()) << "the frames waited for the server";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http->pending(), 1u);
    server.release();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls == 0 && std::chrono::steady_clock::now() < until) {
        tw.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(http->pending(), 0u);
}

TEST(Http, AWorldThatEndsWithARequestOutStopsItWithoutCallingBack) {
    LoopbackServer server;
    int calls = 0;
    {
        testing_support::TestWorld tw;
        tw.world->system<HttpClient>()->get(server.url("/held"), [&](const HttpResult&) { ++calls; });
        ASSERT_TRUE(server.waitUntilHeld(std::chrono::seconds(5)));
    }  // the worker is told to stop and joined while the server still holds the reply
    EXPECT_EQ(calls, 0);
}

// The library is loaded only for a request; one that is missing, or is not the HTTP library,
// fails each request at once with a reply-less result naming the file and what was wrong.
TEST(Http, ALibraryThatCannotBeLoadedFailsTheRequestAndNamesIt) {
    LoopbackServer server;
    const struct {
        const char* file;
        const char* error;
    } cases[] = {
        {"libfivedays-no-such-http-library.so.4", "libfivedays-no-such-http-library.so.4 cannot be loaded"},
        {"libm.so.6", "libm.so.6 cannot be used: it has no curl_global_init"},
    };
    for (const auto& c : cases) {
        HttpClient http(c.file);
        std::optional<HttpResult> got;
        http.get(server.url("/number"), [&](const HttpResult& r) { got = r; });
        EXPECT_FALSE(got.has_value()) << "called back inside get";
        EXPECT_EQ(http.deliver(), 1u) << c.file;
        ASSERT_TRUE(got.has_value()) << c.file;
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->status, 0);
        EXPECT_TRUE(got->body.empty());
        EXPECT_NE(got->error.find(c.error), std::string::npos) << got->error;
    }
    // The real library still serves the same address afterwards.
    HttpClient http;
    std::optional<HttpResult> got;
    http.get(server.url("/number"), [&](const HttpResult& r) { got = r; });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!got && std::chrono::steady_clock::now() < until) {
        http.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->ok) << got->error;
}
