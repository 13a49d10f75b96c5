/*
 * Checks that a request reports to exactly one of its two handlers, once, and never inside the
 * call that starts it. The first group of tests answers from a fake transport inside the headless
 * engine, so answers can be queued, held back or counted frame by frame. The second sends real
 * requests to a server on the same machine, where simulated frames alone do not move the transfer
 * on and the tests also have to let real time pass. Both collect the results in Calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/PLHelper.h"
#include "foundation/PlRequest.h"
#include "platform/testing/Headless.h"
#include "tests/platform/services/LocalServer.h"

namespace {

using Pellum::PlRequest;
using test_http::LocalServer;
using test_http::Route;
using testing_support::Headless;
using testing_support::HeadlessOptions;

// Collects what the handlers receive. The handlers keep a pointer to this object and a reference
// to the engine, so both have to stay in place until the request has answered or been dropped.
struct Calls {
    std::vector<std::string> responses;
    std::vector<std::string> errors;
    // The frame of the latest answer, whichever handler it came through.
    uint64_t frame = 0;
    PlRequest::TextHandler OnResponse(eng::Engine& e) {
        return [this, &e](const std::string& body) {
            responses.push_back(body);
            frame = e.frameCount();
        };
    }
    PlRequest::TextHandler OnError(eng::Engine& e) {
        return [this, &e](const std::string& error) {
            errors.push_back(error);
            frame = e.frameCount();
        };
    }
    int total() const { return static_cast<int>(responses.size() + errors.size()); }
};

class PlRequestFakeTest : public ::testing::Test {
  protected:
    Headless h;
    eng::Engine& e = h.engine();
    Calls calls;
    // Sends a request with both handlers recording into calls.
    void Raw(const std::string& url) { PlRequest::Raw(url, calls.OnResponse(e), calls.OnError(e)); }
};

TEST_F(PlRequestFakeTest, OneHandlerOnceOnALaterFrame) {
    struct Case {
        const char* name;
        std::function<void(svc::FakeHttp&)> answer;
        int responses, errors;
    };
    const std::vector<Case> cases = {
        {"200 with an empty body", [](svc::FakeHttp& f) { f.RespondOk("", ""); }, 1, 0},
        {"200 with a body", [](svc::FakeHttp& f) { f.RespondOk("", "{}"); }, 1, 0},
        {"404", [](svc::FakeHttp& f) { f.RespondStatus("", 404, "not here"); }, 0, 1},
        {"500", [](svc::FakeHttp& f) { f.RespondStatus("", 500, "oops"); }, 0, 1},
        {"connection refused", [](svc::FakeHttp& f) { f.RespondError("", "Couldn't connect"); }, 0, 1},
    };
    for (auto& c : cases) {
        // Clears the contents but keeps the object where it is, so handlers that point to it stay
        // valid.
        calls = {};
        // The answer is queued before the request starts. Even so, the total right after the call
        // has to be 0: an answer that is ready still waits for a later frame.
        c.answer(h.fakeHttp());
        const uint64_t started = e.frameCount();
        Raw("https://example.com/config");
        EXPECT_EQ(calls.total(), 0) << c.name;
        // More frames than one answer needs, so that a second call of a handler would be counted
        // as well.
        h.Frames(5);
        EXPECT_EQ(static_cast<int>(calls.responses.size()), c.responses) << c.name;
        EXPECT_EQ(static_cast<int>(calls.errors.size()), c.errors) << c.name;
        EXPECT_GT(calls.frame, started) << c.name;
        // A failure always comes with some text, also when the server sent a status such as 404
        // and not a transport error.
        if (c.errors) {
            EXPECT_FALSE(calls.errors[0].empty()) << c.name;
        }
    }
    // The last case is the refused connection, which leaves the list of responses empty.
    EXPECT_EQ(calls.responses.size(), 0u);
    EXPECT_EQ(h.fakeHttp().pending(), 0);
}

TEST_F(PlRequestFakeTest, AnEmptyBodyReachesTheHandlerAsEmptyText) {
    h.fakeHttp().RespondOk("", "");
    Raw("https://example.com/config");
    h.Frames(2);
    EXPECT_EQ(calls.responses, std::vector<std::string>{""});
}

TEST_F(PlRequestFakeTest, WithoutHandlersTheRequestStillRuns) {
    h.fakeHttp().RespondOk("", "body");
    PlRequest::Raw("https://example.com/config", nullptr, nullptr);
    // The request goes out during the call, before any frame has run.
    EXPECT_EQ(h.fakeHttp().requests, std::vector<std::string>{"https://example.com/config"});
    h.Frames(3);
    EXPECT_EQ(h.fakeHttp().pending(), 0);
    // The queued answer has been used up, so the request ran to its end with nobody listening.
    EXPECT_EQ(h.fakeHttp().queuedResponses(), 0);
}

TEST_F(PlRequestFakeTest, TheRequestOutlivesTheSceneAndIsReleasedWithTheHost) {
    // No answer is queued yet, so the request stays open across the scene load. It runs on the
    // routine host, which survives the load.
    Raw("https://example.com/config");
    e.LoadScene([](eng::Engine& eng) { eng.CreateObject("Other"); });
    h.Frames(3);
    EXPECT_EQ(h.fakeHttp().pending(), 1);
    h.fakeHttp().RespondOk("", "late");
    h.Frames(2);
    EXPECT_EQ(calls.responses, std::vector<std::string>{"late"});

    Raw("https://example.com/again");
    EXPECT_EQ(h.fakeHttp().pending(), 1);
    e.Destroy(&Pellum::PLHelper::RoutineHelper()->object());
    // Destroying the host releases the open request at once, without waiting for a frame.
    EXPECT_EQ(h.fakeHttp().pending(), 0);
    h.fakeHttp().RespondOk("", "never");
    h.Frames(3);
    // Still the one call from the first request: the released one does not reach its handlers,
    // though an answer is now available.
    EXPECT_EQ(calls.total(), 1);
}

// Steps frames, with a little real time between them, until done() or the bound.
bool FramesUntil(Headless& h, const std::function<bool()>& done, double seconds = 8) {
    // The bound is in real time, since simulated time runs ahead of the transfer. The steady clock
    // is not moved by changes to the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        // Giving up returns false and does not fail here, so the caller can assert with its own
        // message.
        if (std::chrono::steady_clock::now() > end) return false;
        h.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

HeadlessOptions RealHttp(long totalMs) {
    HeadlessOptions o;
    o.realHttp = true;
    // Limits the connection phase by itself. The total limit is the one a test varies.
    o.httpSettings.connectTimeoutMs = 1000;
    o.httpSettings.totalTimeoutMs = totalMs;
    return o;
}

TEST(PlRequestServerTest, StatusesAndBodiesFromALocalServer) {
    // Declared before the engine and therefore destroyed after it, so the server is still there
    // while the engine shuts down.
    LocalServer server({{"/empty", Route{200, ""}},
                        {"/missing", Route{404, "nope"}},
                        {"/down", Route{500, "x"}},
                        {"/body", Route{200, R"({"mi":2})"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp(4000));
    struct Case {
        const char* path;
        bool ok;
        const char* body;
    };
    // An answer with no body is still a success. The status decides between the handlers, so the
    // body of a 404 does not go to the response handler.
    for (auto c : std::vector<Case>{{"/empty", true, ""},
                                    {"/missing", false, ""},
                                    {"/down", false, ""},
                                    {"/body", true, R"({"mi":2})"}}) {
        Calls calls;
        PlRequest::Raw(server.Url(c.path), calls.OnResponse(h.engine()), calls.OnError(h.engine()));
        EXPECT_EQ(calls.total(), 0) << c.path;
        ASSERT_TRUE(FramesUntil(h, [&] { return calls.total() > 0; })) << c.path;
        // A few more frames, to catch a handler that is called a second time.
        h.Frames(3);
        EXPECT_EQ(calls.total(), 1) << c.path;
        if (c.ok) {
            EXPECT_EQ(calls.responses, std::vector<std::string>{c.body}) << c.path;
        } else {
            EXPECT_EQ(calls.errors.size(), 1u) << c.path;
        }
    }
}

TEST(PlRequestServerTest, ARequestWithoutHandlersStillReachesTheServer) {
    LocalServer server({{"/config", Route{200, "x"}}});
    ASSERT_TRUE(server.ok());
    Headless h(RealHttp(4000));
    PlRequest::Raw(server.Url("/config"), nullptr, nullptr);
    // Without handlers the end can only be seen from the transport having nothing pending.
    ASSERT_TRUE(FramesUntil(h, [&] { return h.http().pending() == 0; }));
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(server.requestLines().size(), 1u);
    // Searching from position 0 only makes this a test for a prefix. The space after the path
    // rules out a longer path.
    EXPECT_EQ(server.requestLines()[0].rfind("GET /config ", 0), 0u);
}

TEST(PlRequestServerTest, AServerThatNeverAnswersEndsInTheTimeOut) {
    LocalServer server({{"/config", Route{200, "", "", true}}});
    ASSERT_TRUE(server.ok());
    // The total limit of 300 ms is far below the 5 s the test waits, so it is the time-out that
    // ends the request and not the bound of the test.
    Headless h(RealHttp(300));
    Calls calls;
    PlRequest::Raw(server.Url("/config"), calls.OnResponse(h.engine()), calls.OnError(h.engine()));
    ASSERT_TRUE(FramesUntil(
        h, [&] { return calls.total() > 0; }, 5));
    EXPECT_TRUE(calls.responses.empty());
    EXPECT_EQ(calls.errors.size(), 1u);
    // The request that timed out is also released and does not stay open.
    EXPECT_EQ(h.http().pending(), 0);
}

}  // namespace
