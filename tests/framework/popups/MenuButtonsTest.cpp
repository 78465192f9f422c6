/*
 * Checks how remote values shape a menu: the order and visibility of its buttons, the objects
 * switched by whether a popup is named, and a button that opens a remote popup outright. Values
 * are put into the fake backend first, then objects are created and frames stepped until the
 * services have come up. The menu shows its built-in list until then and keeps it if the remote
 * one can't be used.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/events/Fakes.h"
#include "framework/events/FirebaseManager.h"
#include "framework/popups/ButtonForceOpenRemoteConfigPopup.h"
#include "framework/popups/EnableObjectsIfRemotePopup.h"
#include "framework/popups/MenuButtonsManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

class MenuButtons : public ::testing::Test {
protected:
    void SetUp() override {
        services_ = GameObject::Create("Services");
        services_->AddComponent<FirebaseManager>();
        services_->AddComponent<PopupManager>();
    }
    // A menu of buttons A, B, C in that order, under one parent.
    MenuButtonsManager* MakeMenu() {
        auto* menu = GameObject::Create("Menu");
        // Kept inactive until the buttons and the default list are filled in, so the manager
        // doesn't wake with empty lists.
        menu->SetActive(false);
        auto* order = menu->AddComponent<MenuButtonsManager>();
        for (const char* name : {"A", "B", "C"})
            order->_menuButtons.push_back(
                GameObject::Create(name, menu->transform())->AddComponent<engine::Button>());
        // This order differs from the A, B, C in which the children are created, so a layout of C,
        // A, B proves that the list was applied.
        order->_defaultSettings = {{"C", false}, {"A", false}, {"B", true}};
        menu->SetActive(true);
        return order;
    }
    std::string Layout(MenuButtonsManager* order) {
        std::string out;
        // Reads the real child order and active flags rather than the manager's own lists, so it
        // sees what a player would see.
        for (auto* child : order->transform()->children()) {
            out += child->gameObject()->name();
            if (!child->gameObject()->activeSelf()) out += "(hidden)";
            out += " ";
        }
        return out;
    }
    bool Passed() {
        return app.StepUntil([] { return FirebaseManager::Instance()->IsInitialized(); }, 2);
    }
    testing_support::TestApp app;
    events_test::FakeServices services;
    GameObject* services_ = nullptr;
};

TEST_F(MenuButtons, TheRemoteListOrdersAndHidesAndSkipsUnknownNames) {
    // Starting from C A B, A moves to place 0 and gives A C B. Z has no button but uses up place
    // 1, so B goes to place 2 and is hidden. If Z were not counted, B would land at 1 and the
    // result would be A B C.
    services.backend->values["games_settings"] =
        R"([{"id": "A"}, {"id": "Z", "hidden": false}, {"id": "B", "hidden": true}])";
    auto* order = MakeMenu();
    app.Step();
    EXPECT_EQ(Layout(order), "C A B(hidden) ") << "the built-in list first";
    ASSERT_TRUE(Passed());
    EXPECT_EQ(Layout(order), "A C B(hidden) ") << "Z's place still counts; C is not listed";
}

TEST_F(MenuButtons, AnUnreadableOrEmptyRemoteListKeepsTheBuiltInOne) {
    // In turn: an object where a list is expected, an id that is a number, text that isn't JSON,
    // and no value. The last is not reported as a failure, so the log line is expected only for
    // the other three.
    for (const char* remote : {"{\"id\": \"A\"}", "[{\"id\": 3}]", "not json", ""}) {
        SCOPED_TRACE(remote);
        services.backend->values["games_settings"] = remote;
        // The log is shared by all rounds, so an earlier round's message would otherwise satisfy a
        // later check.
        app.log().Clear();
        auto* order = MakeMenu();
        ASSERT_TRUE(Passed());
        // From the second round on the services are already up, so the wait above can't be relied
        // on to give a new menu its frame.
        app.Step();
        EXPECT_EQ(Layout(order), "C A B(hidden) ");
        EXPECT_EQ(app.log().Contains("[MenuButtonsManager] Failed retrieving RemoteConfig info. "
                                     "Loading dedault data."),
                  *remote != '\0');
        engine::Destroy(order->gameObject());
    }
}

TEST_F(MenuButtons, ObjectsFollowWhetherTheDocumentNamesThePopupAndAButtonForcesItOpen) {
    services.backend->values["popups"] = R"({"popups": [{"name": "offer"}]})";
    auto* manager = services_->AddComponent<RemoteConfigPopupsManager>();
    auto make = [](const char* name) { return GameObject::Create(name); };
    // Two switches with the same wiring, one for a name in the document and one for a name that
    // isn't there, must end up in opposite states.
    auto* named = make("Switch")->AddComponent<EnableObjectsIfRemotePopup>();
    named->remotePopupName = "offer";
    named->toEnable = {make("OfferBadge")};
    named->toDisable = {make("Plain")};
    auto* unnamed = make("Switch2")->AddComponent<EnableObjectsIfRemotePopup>();
    unnamed->remotePopupName = "missing";
    unnamed->toEnable = {make("MissingBadge")};
    unnamed->toDisable = {make("Plain2")};
    // The switches can only decide once the document has been read, so nothing is checked before
    // that.
    ASSERT_TRUE(app.StepUntil([&] { return manager->isPopUpInfoReady(); }, 2));
    EXPECT_TRUE(named->toEnable[0]->activeSelf());
    EXPECT_FALSE(named->toDisable[0]->activeSelf());
    EXPECT_FALSE(unnamed->toEnable[0]->activeSelf());
    EXPECT_TRUE(unnamed->toDisable[0]->activeSelf());

    auto* go = make("Offer");
    go->SetActive(false);
    auto* popup = go->AddComponent<Popup>();
    auto* rcp = go->AddComponent<RemoteConfigPopup>();
    rcp->popup = popup;
    // This name must match both the document's entry and the opener's _popupName, as it is the
    // only link between button and popup.
    rcp->popupName = "offer";
    go->SetActive(true);
    auto* opener = make("OfferButton");
    opener->SetActive(false);
    auto* force = opener->AddComponent<ButtonForceOpenRemoteConfigPopup>();
    force->_button = opener->AddComponent<engine::Button>();
    force->_popupName = "offer";
    opener->SetActive(true);
    // Gives the popup and the opener a frame to start before the press.
    app.Step();
    force->_button->Press();
    EXPECT_TRUE(popup->isOpen()) << "no conditions, yet it opens";
}

}  // namespace
