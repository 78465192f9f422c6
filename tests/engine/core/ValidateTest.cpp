/*
 * Checks that components are validated after their fields are set and before they wake, and that
 * each missing field gives one warning with the path of its object. A probe component notes its
 * Validate and Awake calls in a journal, while the warnings are read from the app's log. Objects
 * come from a registered scene or from a template, and both ways must hold the check back until
 * the builder has finished wiring.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "support/TestApp.h"

using engine::GameObject;
using testing_support::Journal;

namespace {

// Needs a target and a list of helpers, may have extras; notes when it is checked and wakes.
class Needy : public engine::Component {
public:
    explicit Needy(Journal* journal) : journal_(journal) {}
    engine::Ref<GameObject> target;
    std::vector<engine::Ref<GameObject>> helpers;
    std::vector<engine::Ref<GameObject>> extras;

    // A null target warns. The helpers warn when the list is empty or holds a null item, while the
    // extras warn only for a null item, so an empty list of extras is fine.
    void Validate() const override {
        journal_->push_back("Validate");
        Require(target, "target");
        Require(helpers, "helpers");
        RequireItems(extras, "extras");
    }
    void Awake() override { journal_->push_back("Awake"); }

private:
    Journal* journal_;
};

class Validation : public ::testing::Test {
protected:
    // Declared before app, so it is destroyed after it: the components hold a pointer to it.
    Journal journal;
    testing_support::TestApp app;

    // Builds "Holder/Needy" in scene "S"; wire() sets its fields.
    void LoadScene(std::function<void(Needy*)> wire, bool active = true) {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register("S", [this, wire, active] {
            auto* holder = GameObject::Create("Holder");
            auto* needy = GameObject::Create("Needy", holder->transform());
            // The fields are set only after AddComponent has returned, so a check made inside that
            // call would report all required fields as missing.
            wire(needy->AddComponent<Needy>(&journal));
            // Deactivates the parent last, which leaves Needy inactive in the hierarchy although
            // its own flag is untouched.
            holder->SetActive(active);
        });
        app.Load("S");
    }
    std::vector<std::string> Warnings() { return app.log().texts(engine::LogLevel::Warning); }
};

TEST_F(Validation, MissingFieldsWarnOnceEachWithTheObjectsPathBeforeAwake) {
    // Only the helpers are wired, with the object itself as a non-null item, so target is the one
    // field left to report.
    LoadScene([](Needy* needy) { needy->helpers = {needy->gameObject()}; });
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Missing scene data: Needy.target on S/Holder/Needy"}));
    EXPECT_EQ(journal, (Journal{"Validate", "Awake"}));
    app.Step(3);
    EXPECT_EQ(Warnings().size(), 1u) << "checked once, at load";
}

TEST_F(Validation, ListsNeedEveryItemAndInactiveObjectsAreCheckedToo) {
    struct Case {
        const char* what;
        std::function<void(Needy*)> wire;
        bool active;
        size_t warnings;
    };
    // In the wired case emplace_back returns the new item, which is then assigned to target as
    // well, so one line fills both. The unwired case counts 2: the null target and the empty
    // helpers, with nothing for the empty extras.
    const Case cases[] = {
        {"wired", [](Needy* n) { n->target = n->helpers.emplace_back(n->gameObject()); }, true, 0},
        {"empty list", [](Needy* n) { n->target = n->gameObject(); }, true, 1},
        {"null item",
         [](Needy* n) {
             n->target = n->gameObject();
             n->helpers = {n->gameObject(), nullptr};
         },
         true, 1},
        {"null extra",
         [](Needy* n) {
             n->target = n->helpers.emplace_back(n->gameObject());
             n->extras = {nullptr};
         },
         true, 1},
        {"inactive and unwired", [](Needy*) {}, false, 2},
    };
    for (const Case& c : cases) {
        // Log and journal build up over the test, so each case needs them empty to count only its
        // own entries.
        app.log().Clear();
        journal.clear();
        LoadScene(c.wire, c.active);
        EXPECT_EQ(Warnings().size(), c.warnings) << c.what;
        // Holds for the inactive case too: being inactive does not exempt an object from the
        // check.
        EXPECT_EQ(journal.front(), "Validate") << c.what;
    }
}

TEST_F(Validation, InstantiatedTemplatesAreCheckedOnceTheirTreeIsBuilt) {
    engine::Templates::Register("needy", [this](engine::Transform* parent) {
        auto* top = GameObject::Create("Top", parent);
        auto* needy = GameObject::Create("Needy", top->transform())->AddComponent<Needy>(&journal);
        // Set after the component was added: a check made too early would warn about helpers as
        // well as target.
        needy->helpers = {top};
        return top;
    });
    auto* holder = GameObject::Create("Holder");
    engine::Instantiate("needy", holder->transform());
    // No step is needed: both calls have been made by the time Instantiate returns.
    EXPECT_EQ(journal, (Journal{"Validate", "Awake"}));
    // No scene was loaded by this test, so the path starts with "Untitled"; it then runs through
    // the parent given to Instantiate.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Missing scene data: Needy.target on Untitled/Holder/Top/Needy"}));
}

}  // namespace
