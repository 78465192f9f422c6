/*
 * Checks that PopupManager reports, through EventManager, which popup is on top of its stack
 * whenever opening or closing changes that. The tests read the events from the attribution fake,
 * since this fixture creates no FirebaseManager to bring the analytics side up.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/popups/PopupManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

class PopupScreenEvents : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = GameObject::Create("Services");
        go->AddComponent<EventManager>();
        manager = go->AddComponent<PopupManager>();
        manager->screenEventName = "screen_view";
        manager->screenParameterName = "screen_name";
        app.Step();
    }
    Popup* Make(const std::string& screenName) {
        auto* go = GameObject::Create("Popup");
        auto* popup = go->AddComponent<Popup>();
        popup->_canvas = go->AddComponent<engine::Canvas>();
        popup->_screenName = screenName;
        return popup;
    }
    // The screens reported so far, through the service that takes events at once.
    std::vector<std::string> Screens() {
        std::vector<std::string> screens;
        for (const auto& e : services.attribution->events) {
            EXPECT_EQ(e.name, "screen_view");
            // An event without parameters makes at(0) throw, so it cannot pass unnoticed.
            screens.push_back(events_test::Texts(e).at(0));
        }
        return screens;
    }
    testing_support::TestApp app;
    events_test::FakeServices services;
    PopupManager* manager = nullptr;
};

TEST_F(PopupScreenEvents, EveryPopupThatComesToTheTopIsReported) {
    Popup* settings = Make("settings");
    Popup* question = Make("exit_question");
    Popup* unnamed = Make("");
    settings->Open();
    question->Open();
    question->Close();
    unnamed->Open();
    unnamed->Close();
    // Opening settings and then the question gives two reports, and closing the question uncovers
    // settings for the third. The unnamed popup reports nothing when it opens, but closing it
    // uncovers settings again, which is the fourth.
    EXPECT_EQ(Screens(),
              (std::vector<std::string>{"screen_name=settings", "screen_name=exit_question",
                                        "screen_name=settings", "screen_name=settings"}));
    settings->Close();
    EXPECT_EQ(Screens().size(), 4u) << "an empty stack reports nothing";

    manager->screenEventName.clear();
    settings->Open();
    EXPECT_EQ(Screens().size(), 4u) << "without an event name nothing is sent";
}

}  // namespace
