/*
 * Builds the grown-ups' corner of the menu: a button that opens a panel of links, and the age
 * question that stands before it. Other menu builders pass their own buttons through the same
 * guard, so a tap leads to the question first and the stored action runs only afterwards. The
 * panel's addresses are read from a packaged JSON document while the menu is being built, then
 * copied into the panel component, whose methods the link buttons call. Actions that may run much
 * later hold a Ref to their target and test it before use.
 */
#include "Parental.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "Ui.h"
#include "engine/anim/Animator.h"
#include "engine/io/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Log.h"
#include "framework/foundation/PersistentObject.h"
#include "framework/foundation/UniqueNamedObject.h"
#include "framework/parental/AgeVerification.h"
#include "framework/parental/AgeVerificationButton.h"
#include "framework/parental/ParentalPanel.h"
#include "framework/rate/RateNativo.h"
#include "game/menu/StickerBook.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace app::scenes {

using namespace engine;
using Quillomar::ParentalPanel;

namespace {

const Color kInk = Color::Hex(0x3a2a4a);
constexpr const char* kPublisherDocument = "config/publisher.json";
// The pad: two rows of five keys under the typed year.
constexpr int kKeysPerRow = 5;
constexpr Vector2 kKeySize{124, 112};
// Centre to centre: keys 124 wide leave a gap of 18, the same as between the rows, whose centres
// are 130 apart for keys 112 high.
constexpr float kKeysApart = 142;
constexpr float kFirstKeyRow = -30, kSecondKeyRow = -160;
// The width is the furthest offset to one side before fading, so the swing covers up to twice
// that.
constexpr float kShakeSeconds = 0.45f, kShakeWidth = 28;
constexpr Vector2 kLinkSize{150, 150};
// Five cells and the four gaps of 12 between them take 5 * 190 + 4 * 12 = 998, just inside the
// row's 1000; a sixth cell or a wider gap needs a new width here.
constexpr float kCellWidth = 190;  // five link cells side by side
constexpr Vector2 kSocialSize{112, 112};

// The publisher's addresses from the packaged document; a missing one stays empty and its
// button opens nothing (the desktop trace shows it refused).
struct PublisherAddresses {
    std::string storeDeveloperPage, storeDeveloperPageIos, website, privacyPolicy;
    std::array<std::string, ParentalPanel::kSocialNetworks> social;
};

// Never fails outright: a document that can't be read, or is not an object, is logged and gives a
// result whose strings are all empty.
PublisherAddresses LoadPublisherAddresses() {
    PublisherAddresses out;
    auto document = Resources::LoadJson(kPublisherDocument);
    if (!document || !document->is_object()) {
        Log::Error("Parental: {0} is missing or unreadable; the parents' links open nothing",
                   kPublisherDocument);
        return out;
    }
    // A key that is absent and one holding something other than a string both come back as an
    // empty string.
    auto text = [&](const char* key) {
        auto it = document->find(key);
        return it != document->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    out.storeDeveloperPage = text("store_developer_page");
    out.storeDeveloperPageIos = text("store_developer_page_ios");
    out.website = text("website");
    out.privacyPolicy = text("privacy_policy");
    auto social = document->find("social");
    // The test against end() comes first because the iterator can't be dereferenced without it.
    // Extra entries are ignored and a short list leaves the last slots empty. An entry that is not
    // a string leaves its own slot empty without shifting the others, so position i in the
    // document stays position i here.
    for (size_t i = 0; social != document->end() && social->is_array() && i < out.social.size() &&
                       i < social->size();
         ++i)
        if ((*social)[i].is_string()) out.social[i] = (*social)[i].get<std::string>();
    return out;
}

// Shakes the panel sideways, fading out, when the trigger "shake" is set.
Animator* AddShake(RectTransform* panel) {
    auto* animator = panel->gameObject()->AddComponent<Animator>();
    Ref<RectTransform> target = panel;
    // The resting place is taken once, here, and both states write positions measured from it. The
    // panel must already be where it belongs, since a later move would be undone by the animation.
    Vector2 rest = panel->anchoredPosition();
    animator->AddState({"idle", 1, true, [target, rest](float) {
                            if (target) target->SetAnchoredPosition(rest);
                        }});
    animator->AddState({"shake", kShakeSeconds, false, [target, rest](float t) {
                            // Three full swings as t goes from 0 to 1, scaled by 1 - t. At t =
                            // 1/12 the sine is 1 and the offset is 28 * 11/12, about 25.7; at t =
                            // 1 it is 0, so the panel ends at rest without a jump.
                            float x = std::sin(t * 6 * std::numbers::pi_v<float>) * kShakeWidth;
                            if (target) target->SetAnchoredPosition({rest.x + x * (1 - t), rest.y});
                        }});
    animator->AddTransition({AnimatorTransition::kAnyState, "shake", "shake"});
    animator->AddTransition({"shake", "idle", "", "", true, 1.0f});
    return animator;
}

// Returned without a click handler; the caller either adds one or hands the button to a component.
Button* CloseButton(RectTransform* panel) {
    return ui::PictureButton("Close", panel->transform(), {1, 1}, {-20, -20}, {110, 110},
                             "ui/close");
}

// An icon button with its caption below it, one cell of a row.
Button* LinkCell(const std::string& name, Transform* row, const std::string& sprite,
                 const std::string& textCode, const std::string& english) {
    auto* cell = ui::Box(name, row, {0.5f, 0.5f}, {}, {kCellWidth, 210});
    // Hung from the cell's top edge: the picture fills the upper 150 of 210 and the caption the
    // lowest 52, which leaves 8 between them.
    auto* button = ui::PictureButton("Button", cell->transform(), {0.5f, 1}, {0, -kLinkSize.y / 2},
                                     kLinkSize, sprite);
    ui::LocalizedLabel(ui::Box("Caption", cell->transform(), {0.5f, 0}, {0, 26}, {kCellWidth, 52}),
                       textCode, english, 26, kInk);
    return button;
}

// A column or row box whose size follows its content along y.
template <typename Layout>
Layout* Stack(RectTransform* box, float spacing) {
    auto* layout = box->gameObject()->AddComponent<Layout>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // Added along with the layout, so a caller can fetch the fitter from the same box as soon as
    // this returns.
    box->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    return layout;
}

void BuildPanelContent(ParentalPanel* area, RectTransform* panel,
                       const PublisherAddresses& addresses) {
    auto* content = ui::Box("Content", panel->transform(), {0.5f, 0.5f}, {0, -62}, {900, 400});
    Stack<VerticalLayoutGroup>(content, 18);
    // Must follow Stack, which is what puts the fitter on this box.
    area->contentSizeFitter = content->GetComponent<ContentSizeFitter>();

    auto* intro = ui::Box("Intro", content->transform(), {0.5f, 0.5f}, {}, {860, 60});
    ui::LocalizedLabel(intro, "parents/intro",
                       "Thank you for playing! Here are our other games, our website and how we "
                       "look after your family's privacy.",
                       28, kInk)
        ->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    // The translated text wraps within 860, so its number of lines varies by language; the fitter
    // lets the height follow it.
    intro->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    auto* links = ui::Box("Links", content->transform(), {0.5f, 0.5f}, {}, {1000, 210});
    Stack<HorizontalLayoutGroup>(links, 12);
    // This button is handed to the panel component instead of getting a handler here, unlike the
    // cells after it.
    area->moreGamesButton = LinkCell("MoreGames", links->transform(), "ui/link_store",
                                     "parents/more_games", "Our games");
    LinkCell("Website", links->transform(), "ui/link_web", "parents/website", "Our website")
        ->onClick.Add(area, &ParentalPanel::OpenOrbeno);
    LinkCell("Privacy", links->transform(), "ui/link_privacy", "parents/privacy", "Privacy policy")
        ->onClick.Add(area, &ParentalPanel::OpenPrivacy);
    LinkCell("Rate", links->transform(), "ui/link_rate", "parents/rate", "Rate the game")
        ->onClick.Add(area, &ParentalPanel::ClickRateApp);
    // The sticker book emptied at once; the button greys once there is nothing left to clear.
    Button* clear = LinkCell("ClearStickers", links->transform(), "ui/sticker_clear",
                             "parents/clear_stickers", "Clear stickers");
    // The count is read once, while the menu is built; after that only the click below changes the
    // button.
    clear->SetInteractable(game::StickerBook::Earned() > 0);
    Ref<Button> cleared = clear;
    clear->onClick.Add([cleared] {
        game::StickerBook::Clear();
        if (cleared) cleared->SetInteractable(false);
    });

    auto* social = ui::Box("Social", content->transform(), {0.5f, 0.5f}, {}, {600, kSocialSize.y});
    Stack<HorizontalLayoutGroup>(social, 30);
    const char* const icons[] = {"instagram", "tiktok", "facebook", "twitter"};
    // Buttons are added in the order of the names above, and the addresses keep the document's
    // order, so a change to one order needs the same change in the other. Four icons and three
    // gaps take 4 * 112 + 3 * 30 = 538 of the row's 600.
    for (const char* icon : icons)
        area->socialMediaButtons.push_back(
            ui::PictureButton(std::string("Social_") + icon, social->transform(), {0.5f, 0.5f}, {},
                              kSocialSize, std::string("ui/social_") + icon));

    area->URL_MORE_Android = addresses.storeDeveloperPage;
    area->URL_MORE_IOS = addresses.storeDeveloperPageIos;
    area->URL_ORBENO = addresses.website;
    area->URL_PRIVACY = addresses.privacyPolicy;
    area->RRSS_URL = addresses.social;
    // The instance is looked up at the moment of rating, not now, and with none present the
    // request does nothing.
    area->rateApp.Add([] {
        if (auto* rate = Quillomar::RateNativo::Instance()) rate->Rate();
    });
}

}  // namespace

// The popup is created under the returned object, so the question, its keys and the component that
// checks the answer stay together as one tree.
GameObject* BuildAgeVerification(Transform* parent) {
    auto* go = GameObject::Create("AgeVerification", parent);
    go->AddComponent<Quillomar::UniqueNamedObject>();
    go->AddComponent<Quillomar::PersistentObject>();
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup =
        ui::MakePopup("AgeVerificationPopup", {860, 600}, panel, go->transform());
    popup->_screenName = "age_verification";
    auto* check = go->AddComponent<Quillomar::AgeVerification>();
    check->_popup = popup;
    ui::Picture(ui::Box("Lock", panel->transform(), {0, 1}, {90, -80}, {100, 100}), "ui/parents");
    ui::LocalizedLabel(ui::Box("Question", panel->transform(), {0.5f, 1}, {20, -80}, {600, 110}),
                       "parents/age_question", "Grown-ups: type the year you were born", 34, kInk)
        ->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    auto* entry = ui::Box("Entry", panel->transform(), {0.5f, 0.5f}, {0, 100}, {380, 100});
    ui::Picture(entry, "ui/button_wide")->preserveAspect = false;
    check->solution = ui::Label(ui::Fill("Solution", entry->transform()), "", 56, Color::white());
    for (int digit = 0; digit < 10; ++digit) {
        // Centres each row on the panel. Digit 0 gives (0 - 2) * 142 = -284 in the first row;
        // digit 7 gives 7 % 5 = 2, so x = 0 in the second.
        float x = (digit % kKeysPerRow - (kKeysPerRow - 1) / 2.0f) * kKeysApart;
        float y = digit < kKeysPerRow ? kFirstKeyRow : kSecondKeyRow;
        auto* key = ui::PictureButton("Key" + std::to_string(digit), panel->transform(),
                                      {0.5f, 0.5f}, {x, y}, kKeySize, "ui/key");
        ui::Label(ui::Fill("Digit", key->transform()), std::to_string(digit), 54, Color::white());
        // Added in rising order, so a key's index in the list equals its digit.
        check->num_buttons.push_back(key);
    }
    check->shakeAnimator = AddShake(panel);
    CloseButton(panel)->onClick.Add(popup, &Quillomar::Popup::Close);
    return go;
}

// The action is stored on a component beside the button and runs after the question is answered,
// possibly well after the tap. Whatever it captures may be gone by then, which is why callers pass
// a Ref and not a bare pointer.
void GuardWithAgeCheck(Button* button, std::function<void()> action) {
    auto* guard = button->gameObject()->AddComponent<Quillomar::AgeVerificationButton>();
    guard->button = button;
    guard->onClickAfterAgeVerification.Add(std::move(action));
}

void BuildParentalArea(Transform* root) {
    // Bottom left, away from the patients and the arrows: the top corners hold the promotion
    // and the gear.
    auto* opener = ui::PictureButton("Parents", root, {0, 0}, {ui::kCornerInset, ui::kCornerInset},
                                     ui::kCornerButtonSize * 0.8f, "ui/parents");
    ui::StepWhenUpright(opener, {0, ui::kUprightStep});
    // Filled in by MakePopup through a reference, so it is null until that call returns.
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = ui::MakePopup("ParentalPopup", {1060, 660}, panel);
    popup->_screenName = "parents";
    ui::LocalizedLabel(ui::Box("Title", panel->transform(), {0.5f, 1}, {0, -62}, {700, 90}),
                       "parents/title", "For grown-ups", 50, Color::white());
    // Lives on an object of its own, outside the popup, and reaches the popup and its close button
    // through these fields.
    auto* area = GameObject::Create("ParentalPanel")->AddComponent<ParentalPanel>();
    area->popup = popup;
    area->closeButton = CloseButton(panel);
    BuildPanelContent(area, panel, LoadPublisherAddresses());
    Ref<Quillomar::Popup> shown = popup;
    GuardWithAgeCheck(opener, [shown] {
        if (shown) shown->Open();
    });
}

}  // namespace app::scenes
