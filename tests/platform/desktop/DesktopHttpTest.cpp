#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/foundation/NetworkChecker.h"
#include "platform/desktop/DesktopHttp.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {

using testing_support::LocalHttpServer;

// The internet check through real HEAD requests to a server on this machine.
class DesktopHttpTest : public ::testing::Test {
protected:
    DesktopHttpTest() {
        app.Load("Empty");
        platform::Http::Set(std::make_unique<platform::DesktopHttp>());
        runner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    }
    ~DesktopHttpTest() override { platform::Http::Set(nullptr); }
    // The checker's one result for `url`.
    std::vector<bool> Check(const std::string& url, int timeout = 5) {
        Quillomar::NetworkChecker checker(url);
        checker.SetTimeout(timeout);
        std::vector<bool> results;
        bool done = false;
        runner->StartRoutine(checker.InternetConnectionCheck([&](bool ok) {
            results.push_back(ok);
            done = true;
        }));
        EXPECT_TRUE(testing_support::AwaitRealTime(app, done, 15)) << "no answer from " << url;
        return results;
    }
    testing_support::TestApp app;
    engine::Component* runner = nullptr;
};

TEST_F(DesktopHttpTest, A200AnswerIsInternetAndA204OrAnErrorIsNot) {
    LocalHttpServer server({{"/ok", {200, "body"}}, {"/empty", {204}}, {"/gone", {404}}});
    EXPECT_EQ(Check(server.Url("/ok")), std::vector<bool>{true});
    EXPECT_EQ(Check(server.Url("/empty")), std::vector<bool>{false});
    EXPECT_EQ(Check(server.Url("/gone")), std::vector<bool>{false});
    EXPECT_EQ(server.requests(), 3);
}

TEST_F(DesktopHttpTest, ASlowServerTimesOutAndNoServerAtAllIsNoInternet) {
    LocalHttpServer server({{"/slow", {200, "", 3}}});
    EXPECT_EQ(Check(server.Url("/slow"), 1), std::vector<bool>{false});
    EXPECT_EQ(Check("http://127.0.0.1:1/"), std::vector<bool>{false}) << "connection refused";
    EXPECT_EQ(Check("ftp://127.0.0.1/"), std::vector<bool>{false}) << "only http(s) is asked";
}

}  // namespace
