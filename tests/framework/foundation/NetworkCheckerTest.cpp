/*
 * Checks how an internet check shares, judges and delivers its answer. HeldHttp takes the place of
 * the platform's HTTP service and keeps each request, and the test calls its `done` later with a
 * chosen result. Check starts the routine on `runner`, which sends the request at once, and the
 * answer reaches the caller's vector through the callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/foundation/NetworkChecker.h"
#include "platform/Http.h"
#include "support/TestApp.h"

namespace {

using platform::HttpHeadResult;
using Quillomar::NetworkChecker;

// Holds every request until the test answers it.
class HeldHttp : public platform::Http {
public:
    struct Request {
        std::string url;
        int timeout;
        std::function<void(HttpHeadResult)> done;
    };
    // Points to the fixture's list, because the HTTP object itself is handed over to
    // platform::Http and the test still has to reach the requests.
    std::vector<Request>* requests;
    explicit HeldHttp(std::vector<Request>* into) : requests(into) {}
    void Head(const std::string& url, int timeout,
              std::function<void(HttpHeadResult)> done) override {
        requests->push_back({url, timeout, std::move(done)});
    }
};

class NetworkCheckerTest : public ::testing::Test {
protected:
    NetworkCheckerTest() {
        app.Load("Empty");
        platform::Http::Set(std::make_unique<HeldHttp>(&requests));
        runner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    }
    ~NetworkCheckerTest() override { platform::Http::Set(nullptr); }
    // Starts a check whose results land in `results`.
    void Check(std::vector<bool>& results) {
        // The callback keeps a reference, so the vector has to live until the request is answered.
        runner->StartRoutine(
            checker.InternetConnectionCheck([&results](bool ok) { results.push_back(ok); }));
    }
    testing_support::TestApp app;
    std::vector<HeldHttp::Request> requests;
    engine::Component* runner = nullptr;
    NetworkChecker checker{"http://example.test/ping"};
};

TEST_F(NetworkCheckerTest, BothCallersOfACheckInFlightGetItsOneResultOnce) {
    checker.SetTimeout(3);
    std::vector<bool> first, second;
    Check(first);
    Check(second);
    ASSERT_EQ(requests.size(), 1u) << "one request for both";
    EXPECT_EQ(requests[0].url, "http://example.test/ping");
    EXPECT_EQ(requests[0].timeout, 3);
    EXPECT_TRUE(checker.isChecking());
    requests[0].done({true, 200});
    app.Step(3);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_FALSE(checker.isChecking());

    std::vector<bool> third;
    Check(third);
    ASSERT_EQ(requests.size(), 2u) << "a check after the answer asks afresh";
    requests[1].done({false, 0});
    app.Step();
    EXPECT_EQ(third, std::vector<bool>{false});
    EXPECT_EQ(first.size(), 1u) << "earlier callers are not called again";
}

TEST_F(NetworkCheckerTest, OnlyA200AnswerIsInternet) {
    const std::pair<HttpHeadResult, bool> cases[] = {
        {{true, 200}, true},  {{true, 204}, false}, {{true, 301}, false},
        {{true, 404}, false}, {{true, 500}, false}, {{false, 0}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<bool> results;
        Check(results);
        // No step follows, so the result must arrive inside `done` itself. The answer also ends
        // the check, which lets the next round send a request of its own.
        requests.back().done(cases[i].first);
        EXPECT_EQ(results, std::vector<bool>{cases[i].second})
            << "status " << cases[i].first.status;
    }
}

TEST_F(NetworkCheckerTest, TheAnswerStillComesWhenTheAskingRoutineIsGone) {
    std::vector<bool> results;
    Check(results);
    // The routine goes with its owner while the request is still open. Delivery must not depend on
    // it, or isChecking would stay true and hold up later checks.
    engine::Destroy(runner->gameObject());
    app.Step();
    ASSERT_EQ(requests.size(), 1u);
    requests[0].done({true, 200});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(checker.isChecking()) << "a later check is not stuck behind the lost one";
}

}  // namespace
