/*
 * Tests the HTTP services from a caller's point of view: a request returns at once and its result
 * arrives in a callback while frames are stepped. The curl client talks to a small local server,
 * to a port that refuses connections, or to addresses it must reject. The fake client is driven by
 * queued responses instead. Most curl tests wait in a bounded loop, then check the outcome and
 * often how many requests are still pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/services/CurlHttp.h"
#include "platform/services/FakeHttp.h"
#include "platform/testing/Headless.h"
#include "tests/platform/services/LocalServer.h"

namespace {

using test_http::LocalServer;
using test_http::Route;
using testing_support::Headless;
using testing_support::HeadlessOptions;

// The default total limit of 4 seconds lies below the 8 seconds FramesUntil waits, so a stuck
// request ends with its own error before the loop gives up.
HeadlessOptions RealHttp(long connectMs = 2000, long totalMs = 4000) {
    HeadlessOptions o;
    o.realHttp = true;
    o.httpSettings.connectTimeoutMs = connectMs;
    o.httpSettings.totalTimeoutMs = totalMs;
    return o;
}

// Steps frames (with a little real time between them) until done() or the bound.
bool FramesUntil(Headless& h, const std::function<bool()>& done, double seconds = 8) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first step, so one that already holds runs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        h.Frames(1);
        // The pause lets the server thread and the socket make progress; without it the loop would
        // spin through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Collects what a callback saw. Counting the calls, rather than setting a flag, makes a second
// delivery visible.
struct Outcome {
    int calls = 0;
    uint64_t frame = 0;
    svc::HttpResult result;
};

// A port on 127.0.0.1 that is bound but not listening: connecting to it is refused.
class RefusingPort {
  public:
    // The address keeps port 0, so the system picks a free one and getsockname reads it back. As
    // the socket stays bound until the destructor, no other program can take the port and start
    // answering.
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

struct ServerCase {
    const char* name;
    Route route;
    bool ok;
    long status;
    const char* body;
    const char* error;  // a part of the error text
    // GoogleTest finds this function by argument type and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.name; }
};

class CurlServerTest : public ::testing::TestWithParam<ServerCase> {};

TEST_P(CurlServerTest, CallsBackOnceFromALaterFrame) {
    const ServerCase& c = GetParam();
    // Every case gets the /target route, but only the followed redirect should reach it. The
    // server is declared before the fixture, so it outlives the client.
    LocalServer server({{"/config", c.route}, {"/target", Route{200, "moved here"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp());
    Outcome out;
    h.http().Get(server.Url("/config"), [&](const svc::HttpResult& r) {
        ++out.calls;
        out.frame = h.engine().frameCount();
        out.result = r;
    });
    EXPECT_EQ(out.calls, 0) << "never inside Get";
    EXPECT_EQ(h.http().pending(), 1);
    ASSERT_TRUE(FramesUntil(h, [&] { return out.calls > 0; }));
    // Extra frames give a wrong second callback the chance to happen before the count is checked.
    h.Frames(3);
    EXPECT_EQ(out.calls, 1);
    EXPECT_GE(out.frame, 1u);
    EXPECT_EQ(out.result.ok, c.ok);
    EXPECT_EQ(out.result.status, c.status);
    EXPECT_EQ(out.result.body, c.body);
    // Searching for an empty text succeeds at position 0, so this line proves nothing for the
    // successful cases. The check after it demands an empty error there.
    EXPECT_NE(out.result.error.find(c.error), std::string::npos) << out.result.error;
    if (c.ok) {
        EXPECT_EQ(out.result.error, "");
    }
    EXPECT_EQ(h.http().pending(), 0);
    // An empty list must stop the test here, as front() on it is undefined. Even after a redirect
    // the first line is the one for /config.
    ASSERT_FALSE(server.requestLines().empty());
    EXPECT_EQ(server.requestLines().front(), "GET /config HTTP/1.1");
}

// Route values are given in the order status, body, location. A followed redirect reports the
// final answer: 302 to /target becomes 200 with "moved here". A redirect that is not allowed keeps
// status 302 and fails. The lambda turns the case name into the test name, so names must be unique
// and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LocalServer, CurlServerTest,
    ::testing::Values(
        ServerCase{"Success", {200, "{\"mi\":2}"}, true, 200, "{\"mi\":2}", ""},
        ServerCase{"EmptyBody", {200, ""}, true, 200, "", ""},
        ServerCase{"NotFoundKeepsBody", {404, "missing"}, false, 404, "missing", "HTTP 404"},
        ServerCase{"ServerError", {500, "oops"}, false, 500, "oops", "HTTP 500"},
        ServerCase{"NoContentIsSuccess", {204, ""}, true, 204, "", ""},
        ServerCase{"RedirectIsFollowed", {302, "", "/target"}, true, 200, "moved here", ""},
        ServerCase{
            "RedirectToAnotherProtocolFails", {302, "", "ftp://127.0.0.1/config"}, false, 302, "", "ftp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurlHttpTest, RefusedConnectionFailsOnALaterFrame) {
    RefusingPort port;
    Headless h(RealHttp());
    Outcome out;
    h.http().Get(port.Url(), [&](const svc::HttpResult& r) {
        ++out.calls;
        out.result = r;
    });
    EXPECT_EQ(out.calls, 0);
    ASSERT_TRUE(FramesUntil(h, [&] { return out.calls > 0; }));
    h.Frames(2);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result.ok);
    // Zero means that no HTTP answer was received at all.
    EXPECT_EQ(out.result.status, 0);
    EXPECT_FALSE(out.result.error.empty());
}

TEST(CurlHttpTest, StalledServerTimesOutAndLeavesNothingOpen) {
    // The final true makes the server read the request and stay silent, so connecting works and
    // only the answer is missing.
    LocalServer server({{"/config", Route{200, "", "", true}}});
    ASSERT_TRUE(server.ok());
    // The total limit of 300 ms is shorter than the 1000 ms for connecting, so the total limit is
    // what ends this request.
    Headless h(RealHttp(1000, 300));
    Outcome out;
    const auto start = std::chrono::steady_clock::now();
    h.http().Get(server.Url("/config"), [&](const svc::HttpResult& r) {
        ++out.calls;
        out.result = r;
    });
    ASSERT_TRUE(FramesUntil(
        h, [&] { return out.calls > 0; }, 5));
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bound sits 50 ms under the limit to allow for timer rounding, yet still rules out an
    // immediate failure.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result.ok);
    EXPECT_NE(out.result.error.find("timed out"), std::string::npos) << out.result.error;
    EXPECT_EQ(h.http().pending(), 0);
}

TEST(CurlHttpTest, CancelledRequestNeverCallsBack) {
    LocalServer server({{"/config", Route{200, "body"}}, {"/other", Route{200, "other"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp());
    int cancelled = 0;
    int other = 0;
    const int id = h.http().Get(server.Url("/config"), [&](const svc::HttpResult&) { ++cancelled; });
    h.http().Get(server.Url("/other"), [&](const svc::HttpResult&) { ++other; });
    // Cancelling happens before any frame has run, so no result can have been delivered yet.
    // Repeated and unknown ids must leave the second request alone.
    h.http().Cancel(id);
    h.http().Cancel(id);  // twice is harmless
    h.http().Cancel(12345);
    EXPECT_EQ(h.http().pending(), 1);
    ASSERT_TRUE(FramesUntil(h, [&] { return other > 0; }));
    h.Frames(5);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(other, 1);
}

TEST(CurlHttpTest, AddressesOtherThanHttpFailFromTheNextFrame) {
    Headless h(RealHttp());
    std::vector<svc::HttpResult> results;
    // These addresses never reach a server. The last one has no scheme at all, and all three must
    // still report through the callback, not from inside Get.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "config.json"})
        h.http().Get(url, [&](const svc::HttpResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty());
    h.Frames(1);
    ASSERT_EQ(results.size(), 3u);
    for (auto& r : results) {
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("only http and https"), std::string::npos) << r.error;
    }
}

TEST(CurlHttpTest, CallbackMayStartTheNextRequest) {
    LocalServer server({{"/a", Route{200, "a"}}, {"/b", Route{200, "b"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp());
    std::vector<std::string> bodies;
    // The second Get runs while the client is delivering the first result, so the client has to
    // cope with its set of requests growing during a callback.
    h.http().Get(server.Url("/a"), [&](const svc::HttpResult& r) {
        bodies.push_back(r.body);
        h.http().Get(server.Url("/b"), [&](const svc::HttpResult& r2) { bodies.push_back(r2.body); });
    });
    ASSERT_TRUE(FramesUntil(h, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"a", "b"}));
}

TEST(CurlHttpTest, ARequestWithoutCallbackIsStillMadeAndClosed) {
    LocalServer server({{"/ping", Route{200, "pong"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp());
    // With no callback, the pending count dropping to zero is the only sign that the request has
    // ended.
    h.http().Get(server.Url("/ping"), nullptr);
    ASSERT_TRUE(FramesUntil(h, [&] { return h.http().pending() == 0; }));
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /ping HTTP/1.1"});
}

TEST(CurlHttpTest, RedirectsFromHttpsStayOnHttps) {
    // The argument is the address a request starts from. Starting on https permits https only,
    // whatever the case of the scheme, while starting on http also permits moving up to https.
    EXPECT_STREQ(svc::RedirectProtocols("https://example.invalid/c.json"), "https");
    EXPECT_STREQ(svc::RedirectProtocols("HTTPS://example.invalid/c.json"), "https");
    EXPECT_STREQ(svc::RedirectProtocols("http://127.0.0.1/c.json"), "http,https");
}

TEST(FakeHttpTest, AnswersQueuedResponsesOnTheNextPoll) {
    Headless h;
    svc::FakeHttp& fake = h.fakeHttp();
    EXPECT_EQ(&h.http(), static_cast<svc::Http*>(&fake));
    std::vector<std::string> seen;
    // Builds a callback that adds "tag:ok:body" or "tag:error:body" to seen, so order and content
    // can be compared as plain text.
    auto record = [&](const char* tag) {
        return [&seen, tag](const svc::HttpResult& r) {
            seen.push_back(std::string(tag) + ":" + (r.ok ? "ok" : r.error) + ":" + r.body);
        };
    };
    fake.RespondStatus("https://b", 404, "gone");
    h.http().Get("https://a", record("a"));
    h.http().Get("https://b", record("b"));
    // This request has the same address as the previous one but is cancelled, so the queued 404
    // must go to the earlier request alone.
    const int cancelled = h.http().Get("https://b", record("cancelled"));
    h.http().Cancel(cancelled);
    EXPECT_TRUE(seen.empty());
    h.Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"b:HTTP 404:gone"}));
    EXPECT_EQ(h.http().pending(), 1) << "a has no response yet";
    // Request a was made before any response for it existed, so one queued later must still reach
    // it.
    fake.RespondOk("", "any");
    h.Frames(1);
    EXPECT_EQ(seen.back(), "a:ok:any");
    EXPECT_EQ(h.http().pending(), 0);
    // The log of requests keeps cancelled ones, which is why the second address appears twice.
    EXPECT_EQ(fake.requests, (std::vector<std::string>{"https://a", "https://b", "https://b"}));
}

}  // namespace
