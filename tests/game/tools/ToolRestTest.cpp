#include <gtest/gtest.h>

#include "game/tools/ToolRest.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;

// The tray shows a tool's picture exactly while the tool is away, and again once it is back.
TEST(ToolRest, ThePictureStandsInTheSlotOnlyWhileTheToolIsAway) {
    testing_support::TestApp app;
    GameObject* tool = GameObject::Create("Cepillo");
    tool->SetActive(false);
    GameObject* slot = GameObject::Create("CepilloRest");
    auto* rest = slot->AddComponent<game::ToolRest>();
    rest->_Tool = tool;
    rest->_Picture =
        GameObject::Create("Picture", slot->transform())->AddComponent<engine::SpriteRenderer>();
    app.Step();
    EXPECT_TRUE(rest->_Picture->enabled());
    tool->SetActive(true);
    app.Step();
    EXPECT_FALSE(rest->_Picture->enabled());
    tool->SetActive(false);
    app.Step();
    EXPECT_TRUE(rest->_Picture->enabled());
}

}  // namespace
