#include "Common.h"
#include "CrossPromo.h"
#include "Parental.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "framework/ads/ModifyConsentButton.h"
#include "framework/events/ButtonTapEvent.h"
#include "framework/localization/LanguageSelector.h"
#include "framework/localization/LocalizedAudioPrompt.h"
#include "framework/localization/NativeLanguageName.h"
#include "framework/localization/SetText.h"
#include "framework/parental/AgeVerification.h"
#include "framework/popups/ExitPanel.h"
#include "framework/popups/MenuButtonsManager.h"
#include "framework/rate/RatePopup.h"
#include "game/effects/ScreenSparkle.h"
#include "game/menu/CharacterSelection.h"
#include "game/menu/Settings.h"
#include "game/menu/StickerBookView.h"
#include "game/session/PatientArt.h"

namespace app::scenes {

using namespace engine;

namespace {

// Three slots side by side, the middle one centred: the list starts there, so every slot shows.
// They fit the 4:3 canvas too, and leave the bottom row to the arrows and the play button.
constexpr int kSlots = 3;
constexpr float kPage = 370;
constexpr float kSlotFrame = 340;
constexpr float kSlotFace = 293;
constexpr float kSlotsAbove = 20;  // the slots' centre above the screen's
constexpr float kButtonRow = 92;   // the arrows' and the play button's centre above the bottom
constexpr float kArrowsApart = 190;
const Color kInk = Color::Hex(0x3a2a4a);
const Color kQuiet = Color::Hex(0x8a7f96);
// Arrows, and the language row as high: taps need at least 15 % of the screen's height.
constexpr Vector2 kArrowSize{124, 124};
constexpr float kLanguageRowHeight = kArrowSize.y;
// A popup's two columns, either side of its centre.
constexpr float kColumn = 130;
// The exit question: staying is the big friendly button in the middle, where a child's finger
// goes; leaving is a small grey door off to the side.
constexpr Vector2 kStaySize{210, 210};
constexpr Vector2 kLeaveSize{110, 110};
constexpr float kLanguagePage = 460;
constexpr Vector2 kRateSize{180, 180};
constexpr float kPillEnds = 64;  // a wide button's two round ends, together
constexpr Vector2 kQuietSize{280, 44};
constexpr int kSparks = 7;
constexpr int kSparkleOrder = 5000;  // above the popups' 1000
// The sticker book's places, two rows of six.
constexpr float kStickerSize = 160;
constexpr float kStickerPitch = 180;
constexpr float kStickerRowY = 50;
constexpr float kStickerFace = 0.76f;  // the portrait, inside the disc's ring

// Reports every tap of `button` as "button_tap" with its name (its object's unless given) and
// its screen.
void ReportTaps(Button* button, const std::string& screen, const std::string& name = "") {
    button->gameObject()->AddComponent<Quillomar::ButtonTapEvent>()->parameters = {
        {"button_name", name.empty() ? button->gameObject()->name() : name},
        {"button_screen_name", screen}};
}

Toggle* MakeSwitch(const std::string& name, Transform* parent, Vector2 position,
                   const std::string& icon) {
    auto* box = ui::Box(name, parent, {0.5f, 0.5f}, position, {150, 150});
    auto* off = ui::Picture(box, "ui/" + icon + "_off");
    auto* onBox = ui::Fill("On", box->transform());
    auto* on = ui::Picture(onBox, "ui/" + icon + "_on");
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    return toggle;
}

// Arrows either side of a snapping list with one panel per language, each showing the
// language's own name; the list starts on the current language.
void BuildLanguageRow(Transform* parent, Vector2 position) {
    auto* row = ui::Box("Language", parent, {0.5f, 0.5f}, position, {740, kLanguageRowHeight});
    auto* list = ui::Box("LanguageList", row->transform(), {0.5f, 0.5f}, {},
                         {kLanguagePage, kLanguageRowHeight});
    ui::Picture(list, "ui/button_wide")->preserveAspect = false;
    // Inside the frame's outline, so a sliding name never shows past it.
    auto* viewport = ui::Box("Viewport", list->transform(), {0.5f, 0.5f}, {},
                             {kLanguagePage - 28, kLanguageRowHeight});
    viewport->gameObject()->AddComponent<RectMask>();
    auto* content = ui::Fill("Languages", viewport->transform());
    for (Quillomar::SystemLanguage language : SelectableLanguages()) {
        std::string name(Quillomar::LanguageName(language));
        auto* panel = ui::Box(name, content->transform(), {0.5f, 0.5f}, {},
                              {kLanguagePage - 28, kLanguageRowHeight});
        ui::Label(panel, name, 40, Color::white());
        panel->gameObject()->AddComponent<Quillomar::NativeLanguageName>()->language = language;
    }
    auto* scroller = list->gameObject()->AddComponent<ScrollSnap>();
    scroller->content = content;
    scroller->pageWidth = kLanguagePage;
    scroller->previousButton = ui::PictureButton("LanguagePrevious", row->transform(), {0.5f, 0.5f},
                                                 {-310, 0}, kArrowSize, "ui/arrow_left");
    scroller->nextButton = ui::PictureButton("LanguageNext", row->transform(), {0.5f, 0.5f},
                                             {310, 0}, kArrowSize, "ui/arrow_right");
    list->gameObject()->AddComponent<Quillomar::LanguageSelector>()->scroll = scroller;
}

// Where a parent finds it; it shows only to users the consent SDK asks to be offered the choice,
// and the form opens only after the age check.
void BuildPrivacyOptions(Transform* panel) {
    auto* holder = ui::Box("PrivacyOptions", panel, {0.5f, 0}, {0, 80}, {460, 72});
    auto* consent = holder->gameObject()->AddComponent<Quillomar::ModifyConsentButton>();
    auto* button = ui::PictureButton("Button", holder->transform(), {0.5f, 0.5f}, {}, {460, 72},
                                     "ui/button_wide");
    // The pill spans the whole button, and the label keeps clear of its round ends.
    button->GetComponent<Image>()->preserveAspect = false;
    auto* label = ui::Fill("Label", button->transform());
    label->SetSizeDelta({-kPillEnds, -12});
    ui::LocalizedLabel(label, "menu/privacy", "Privacy options", 32, Color::white());
    Ref<Quillomar::ModifyConsentButton> form = consent;
    GuardWithAgeCheck(button, [form] {
        if (form) form->OnClick();
    });
}

void BuildSettings(Button* opener) {
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = ui::MakePopup("SettingsPopup", {800, 640}, panel);
    popup->_screenName = "settings";
    auto* settings = popup->gameObject()->AddComponent<game::Settings>();
    ui::LocalizedLabel(ui::Box("Title", panel->transform(), {0.5f, 1}, {0, -62}, {600, 90}),
                       "menu/settings", "Settings", 54, Color::white());
    settings->_SoundToggle = MakeSwitch("Sound", panel->transform(), {-kColumn, 100}, "sound");
    settings->_MusicToggle = MakeSwitch("Music", panel->transform(), {kColumn, 100}, "music");
    ui::LocalizedLabel(
        ui::Box("SoundCaption", panel->transform(), {0.5f, 0.5f}, {-kColumn, -8}, {250, 60}),
        "menu/sound", "Sound", 36, kInk);
    ui::LocalizedLabel(
        ui::Box("MusicCaption", panel->transform(), {0.5f, 0.5f}, {kColumn, -8}, {250, 60}),
        "menu/music", "Music", 36, kInk);
    BuildLanguageRow(panel->transform(), {0, -128});
    settings->_SoundToggle->onValueChanged.Add(settings, &game::Settings::ToggleSound);
    settings->_MusicToggle->onValueChanged.Add(settings, &game::Settings::ToggleMusic);
    BuildPrivacyOptions(panel->transform());
    auto* close =
        ui::PictureButton("Close", panel->transform(), {1, 1}, {-20, -20}, {110, 110}, "ui/close");
    close->onClick.Add(settings, &game::Settings::CloseSettings);
    ReportTaps(close, popup->_screenName);
    opener->onClick.Add(popup, &Quillomar::Popup::Open);
}

// The sticker book, behind a picture of a book in the bottom right corner: one place per
// patient in two rows, each showing the sticker that patient gave, or an empty place.
void BuildStickerBook(Transform* corner) {
    auto* opener =
        ui::PictureButton("Stickers", corner, {1, 0}, {-ui::kCornerInset, ui::kCornerInset},
                          ui::kCornerButtonSize, "ui/stickers");
    ui::StepWhenUpright(opener, {0, ui::kUprightStep});
    ReportTaps(opener, "menu");
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = ui::MakePopup("StickerBookPopup", {1160, 640}, panel);
    popup->_screenName = "stickers";
    auto* book = popup->gameObject()->AddComponent<game::StickerBookView>();
    ui::Picture(ui::Box("Title", panel->transform(), {0.5f, 1}, {0, -70}, {110, 110}),
                "ui/stickers");
    constexpr int kPerRow = game::PatientArt::kCount / 2;
    for (int id = 0; id < game::PatientArt::kCount; ++id) {
        Vector2 at{(id % kPerRow - (kPerRow - 1) / 2.0f) * kStickerPitch,
                   id < kPerRow ? kStickerRowY : kStickerRowY - kStickerPitch};
        auto* place = ui::Box("Place" + std::to_string(id), panel->transform(), {0.5f, 0.5f}, at,
                              {kStickerSize, kStickerSize});
        ui::Picture(place, "ui/sticker_place");
        auto* sticker = ui::Fill("Sticker", place->transform());
        ui::Picture(sticker, "ui/sticker_back");
        auto* portrait = ui::Box("Portrait", sticker->transform(), {0.5f, 0.5f}, {},
                                 {kStickerSize * kStickerFace, kStickerSize * kStickerFace})
                             ->gameObject()
                             ->AddComponent<Image>();
        portrait->SetSprite(Sprite::Load(game::PatientArt::Portrait(id, true)));
        portrait->preserveAspect = true;
        ui::Picture(ui::Fill("Badges", sticker->transform()), "ui/sticker_badges");
        book->_Places.push_back(place->gameObject());
        book->_Stickers.push_back(sticker->gameObject());
        Ref<game::StickerBookView> view = book;
        ui::Clickable(place->gameObject())->onClick.Add([view, id] {
            if (view) view->Pop(id);
        });
    }
    auto* close =
        ui::PictureButton("Close", panel->transform(), {1, 1}, {-20, -20}, {110, 110}, "ui/close");
    close->onClick.Add(popup, &Quillomar::Popup::Close);
    ReportTaps(close, popup->_screenName);
    opener->onClick.Add(popup, &Quillomar::Popup::Open);
}

void BuildExitQuestion() {
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = ui::MakePopup("ExitPopup", {760, 480}, panel);
    popup->_screenName = "exit_question";
    ui::LocalizedLabel(ui::Box("Question", panel->transform(), {0.5f, 0.5f}, {0, 92}, {600, 100}),
                       "menu/exit_question", "Do you want to leave the game?", 36, kInk);
    auto* no =
        ui::PictureButton("No", panel->transform(), {0.5f, 0.5f}, {0, -100}, kStaySize, "ui/play");
    auto* yes =
        ui::PictureButton("Yes", panel->transform(), {1, 0}, {-90, 90}, kLeaveSize, "ui/leave");
    auto* exit = GameObject::Create("ExitPanel")->AddComponent<Quillomar::ExitPanel>();
    exit->_popup = popup;
    // Leaving takes a grown-up: a small child tapping at random must not close the game.
    Ref<Quillomar::ExitPanel> leave = exit;
    GuardWithAgeCheck(yes, [leave] {
        if (leave) leave->Quit();
    });
    exit->closeButtons = {no};
    ReportTaps(yes, popup->_screenName);
    ReportTaps(no, popup->_screenName);
    popup->gameObject()->SetActive(false);
}

// The rating invitation, for the grown-up beside the child: a happy tooth under five stars, a
// rate button, quiet do-not-ask-again words and a close button. The remote schedule opens it; it
// waits behind any other open popup.
void BuildRateInvitation() {
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = ui::MakePopup("RatePopup", {900, 640}, panel);
    popup->_screenName = "rate_invitation";
    popup->_enqueuePriority = 0;
    ui::Picture(ui::Box("Picture", panel->transform(), {0.5f, 1}, {0, -150}, {340, 262}),
                "menu/rate_invite");
    ui::LocalizedLabel(ui::Box("Question", panel->transform(), {0.5f, 0.5f}, {0, -12}, {780, 80}),
                       "menu/rate_question",
                       "Does your child enjoy the game? A grown-up can rate it.", 32, kInk);
    auto* rate =
        ui::PictureButton("Rate", panel->transform(), {0.5f, 0}, {0, 178}, kRateSize, "ui/rate");
    ui::LocalizedLabel(ui::Box("RateCaption", panel->transform(), {0.5f, 0}, {0, 72}, {260, 44}),
                       "menu/rate", "Rate", 28, kInk);
    // Quiet words in a corner, nothing like the close button: a child's stray tap should not
    // land on it, and a grown-up should not take it for "not now".
    auto* neverBox = ui::Box("NotShowAgain", panel->transform(), {1, 0},
                             {-kQuietSize.x / 2 - 40, 72}, kQuietSize);
    ui::LocalizedLabel(neverBox, "menu/rate_never", "Don't ask again", 24, kQuiet);
    auto* never = ui::Clickable(neverBox->gameObject());
    auto* close =
        ui::PictureButton("Close", panel->transform(), {1, 1}, {-20, -20}, {110, 110}, "ui/close");
    // On an object of its own that stays active while the popup is hidden, so that it can open it.
    auto* invitation = GameObject::Create("RateInvitation")->AddComponent<Quillomar::RatePopup>();
    invitation->popup = popup;
    invitation->popupName = "rate_us";
    invitation->priority = 10;
    invitation->rateButton = rate;
    invitation->notShowAgainButton = never;
    invitation->closeButtons = {close};
    // A grown-up answers: rating leaves for the store, so it waits for the age check.
    invitation->rateCheck = &Quillomar::AgeVerification::Ask;
    for (Button* button : {rate, never, close}) ReportTaps(button, popup->_screenName);
    popup->gameObject()->SetActive(false);
}

// Above the menu and its popups, taking no taps: every touch sparkles.
void BuildScreenSparkle() {
    auto* go = GameObject::Create("TouchSparkle");
    RectTransform::Of(go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = kSparkleOrder;
    canvas->referenceResolution = ui::kReference;
    canvas->matchWidthOrHeight = 0.5f;
    auto* sparkle = go->AddComponent<game::ScreenSparkle>();
    for (int i = 0; i < kSparks; ++i) {
        auto* box = ui::Box("Spark" + std::to_string(i), go->transform(), {0, 0}, {}, {70, 70});
        auto* image = ui::Picture(box, "game/sparkle");
        image->raycastTarget = false;
        sparkle->_Sparks.push_back(image);
    }
}

}  // namespace

void BuildCharacterSelection() {
    MakeCamera(Color::Hex(0xbfe8ff));
    AddServiceInstancer();
    Canvas* canvas = ui::MakeCanvas("Menu", 0);
    auto* root = canvas->transform();
    ui::Picture(ui::Fill("Background", root), "menu/background")->preserveAspect = false;

    auto* menu = GameObject::Create("CharacterSelection")->AddComponent<game::CharacterSelection>();
    for (int id = 0; id < game::PatientArt::kCount; ++id) {
        menu->charactersSpritesSad.push_back(Sprite::Load(game::PatientArt::Portrait(id, false)));
        menu->charactersSpritesHappy.push_back(Sprite::Load(game::PatientArt::Portrait(id, true)));
    }
    menu->_ThemeClip = AudioClip::Load("audio/menu_music");

    auto* list = ui::Box("Patients", root, {0.5f, 0.5f}, {0, kSlotsAbove},
                         {ui::kReference.x, kSlotFrame + 40});
    auto* content = ui::Fill("Content", list->transform());
    for (int i = 0; i < kSlots; ++i) {
        auto* panel = ui::Box("Panel" + std::to_string(i), content->transform(), {0.5f, 0.5f}, {},
                              {kPage, kSlotFrame + 40});
        ui::Picture(
            ui::Box("Frame", panel->transform(), {0.5f, 0.5f}, {}, {kSlotFrame, kSlotFrame}),
            "ui/slot_frame");
        auto* face = ui::Box("Face", panel->transform(), {0.5f, 0.5f}, {}, {kSlotFace, kSlotFace});
        Wobble(face->transform(), 0.03f, 0.9f, float(i) / kSlots);
        auto* slot = face->gameObject()->AddComponent<game::Character>();
        slot->_CharacterImage = ui::Picture(face, "menu/patient_0_sad");
        auto* tap = ui::Clickable(face->gameObject());
        tap->onClick.Add(slot, &game::Character::CharacterSelected);
        ReportTaps(tap, "menu", "patient_slot");
    }
    auto* scroller = list->gameObject()->AddComponent<ScrollSnap>();
    scroller->content = content;
    scroller->pageWidth = kPage;
    scroller->startingScreen = menu->selected_panel = kSlots / 2;
    menu->PanelScroller = scroller;
    menu->_CharactersParent = content->gameObject();

    auto* left = ui::PictureButton("Left", root, {0.5f, 0}, {-kArrowsApart, kButtonRow}, kArrowSize,
                                   "ui/arrow_left");
    auto* right = ui::PictureButton("Right", root, {0.5f, 0}, {kArrowsApart, kButtonRow},
                                    kArrowSize, "ui/arrow_right");
    scroller->previousButton = left;
    scroller->nextButton = right;
    menu->_LeftButton = left->gameObject();
    menu->_RightButton = right->gameObject();
    scroller->onPageChanged.Add(menu, &game::CharacterSelection::ArrowButtonsControl);

    // The corner buttons keep inside the screen's safe area.
    Transform* safe = ui::SafeArea(canvas);
    // The buttons the remote list may order and hide, alone under one parent.
    auto* buttons = ui::Fill("MenuButtons", safe);
    auto* play = ui::PictureButton("Play", buttons->transform(), {0.5f, 0}, {0, kButtonRow},
                                   {164, 164}, "ui/play");
    play->onClick.Add(menu, &game::CharacterSelection::PressPlay);
    auto* gear = ui::PictureButton("Settings", buttons->transform(), {1, 1},
                                   {-ui::kCornerInset, -ui::kCornerInset}, ui::kCornerButtonSize,
                                   "ui/settings");
    ui::StepWhenUpright(gear, {0, -ui::kUprightStep});
    auto* order = buttons->gameObject()->AddComponent<Quillomar::MenuButtonsManager>();
    order->_menuButtons = {play, gear};
    order->_defaultSettings = {{"Play", false}, {"Settings", false}};
    for (Button* button : {left, right, play, gear}) ReportTaps(button, "menu");
    BuildSettings(gear);
    BuildParentalArea(safe);
    BuildStickerBook(safe);
    AddCrossPromoCorner(safe);
    BuildExitQuestion();
    BuildRateInvitation();
    BuildScreenSparkle();
    auto* greeting =
        GameObject::Create("Greeting")->AddComponent<Quillomar::LocalizedAudioPrompt>();
    greeting->key = "menu/greeting";
    greeting->oncePerLaunch = true;  // a child coming back from a treatment is not greeted again
}

}  // namespace app::scenes
