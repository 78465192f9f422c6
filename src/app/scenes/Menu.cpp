#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "framework/ads/ModifyConsentButton.h"
#include "framework/localization/LanguageSelector.h"
#include "framework/localization/LocalizedAudioPrompt.h"
#include "framework/localization/NativeLanguageName.h"
#include "framework/localization/SetText.h"
#include "framework/popups/ExitPanel.h"
#include "game/menu/CharacterSelection.h"
#include "game/menu/Settings.h"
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
// Arrows, and the language row as high: taps need at least 15 % of the screen's height.
constexpr Vector2 kArrowSize{124, 124};
constexpr float kLanguageRowHeight = kArrowSize.y;
// A popup's two columns, either side of its centre.
constexpr float kColumn = 130;
constexpr Vector2 kAnswerSize{160, 160};
constexpr float kLanguagePage = 460;

// A label that shows its text code's text in the current language.
void LocalizedLabel(RectTransform* box, const std::string& textCode, const std::string& english,
                    float size, Color color) {
    ui::Label(box, english, size, color);
    box->gameObject()->AddComponent<Quillomar::SetText>()->textCode = textCode;
}

// A popup on its own canvas: the dimmed stack puts it above the screen when it opens.
Quillomar::Popup* MakePopup(const std::string& name, Vector2 size, RectTransform*& panel) {
    Canvas* canvas = ui::MakeCanvas(name, 1000);
    auto* popup = canvas->gameObject()->AddComponent<Quillomar::Popup>();
    popup->_canvas = canvas;
    popup->_raycaster = canvas->GetComponent<GraphicRaycaster>();
    panel = ui::Box("Panel", canvas->transform(), {0.5f, 0.5f}, {}, size);
    ui::Picture(panel, "ui/panel")->preserveAspect = false;
    GameObject* shown = canvas->gameObject();
    popup->OnOpenAnimation.Add([shown] { shown->SetActive(true); });
    popup->OnCloseAnimation.Add([shown] { shown->SetActive(false); });
    return popup;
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

// Where a parent finds it; it shows only to users the consent SDK asks to be offered the choice.
void BuildPrivacyOptions(Transform* panel) {
    auto* button =
        ui::PictureButton("PrivacyOptions", panel, {0.5f, 0}, {0, 46}, {460, 72}, "ui/button_wide");
    LocalizedLabel(ui::Fill("Label", button->transform()), "menu/privacy", "Privacy options", 32,
                   Color::white());
    button->gameObject()->AddComponent<Quillomar::ModifyConsentButton>();
}

void BuildSettings(Button* opener) {
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = MakePopup("SettingsPopup", {800, 640}, panel);
    popup->_screenName = "settings";
    auto* settings = popup->gameObject()->AddComponent<game::Settings>();
    LocalizedLabel(ui::Box("Title", panel->transform(), {0.5f, 1}, {0, -62}, {600, 90}),
                   "menu/settings", "Settings", 54, Color::white());
    settings->_SoundToggle = MakeSwitch("Sound", panel->transform(), {-kColumn, 100}, "sound");
    settings->_MusicToggle = MakeSwitch("Music", panel->transform(), {kColumn, 100}, "music");
    LocalizedLabel(
        ui::Box("SoundCaption", panel->transform(), {0.5f, 0.5f}, {-kColumn, -8}, {250, 60}),
        "menu/sound", "Sound", 36, kInk);
    LocalizedLabel(
        ui::Box("MusicCaption", panel->transform(), {0.5f, 0.5f}, {kColumn, -8}, {250, 60}),
        "menu/music", "Music", 36, kInk);
    BuildLanguageRow(panel->transform(), {0, -170});
    settings->_SoundToggle->onValueChanged.Add(settings, &game::Settings::ToggleSound);
    settings->_MusicToggle->onValueChanged.Add(settings, &game::Settings::ToggleMusic);
    BuildPrivacyOptions(panel->transform());
    auto* close =
        ui::PictureButton("Close", panel->transform(), {1, 1}, {-20, -20}, {110, 110}, "ui/close");
    close->onClick.Add(settings, &game::Settings::CloseSettings);
    opener->onClick.Add(popup, &Quillomar::Popup::Open);
    popup->gameObject()->SetActive(false);
}

void BuildExitQuestion() {
    RectTransform* panel = nullptr;
    Quillomar::Popup* popup = MakePopup("ExitPopup", {760, 480}, panel);
    popup->_screenName = "exit_question";
    LocalizedLabel(ui::Box("Question", panel->transform(), {0.5f, 0.5f}, {0, 70}, {640, 160}),
                   "menu/exit_question", "Do you want to leave the game?", 44, kInk);
    auto* yes = ui::PictureButton("Yes", panel->transform(), {0.5f, 0.5f}, {-kColumn, -110},
                                  kAnswerSize, "ui/yes");
    auto* no = ui::PictureButton("No", panel->transform(), {0.5f, 0.5f}, {kColumn, -110},
                                 kAnswerSize, "ui/no");
    auto* exit = GameObject::Create("ExitPanel")->AddComponent<Quillomar::ExitPanel>();
    exit->_popup = popup;
    exit->exitButton = yes;
    exit->closeButtons = {no};
    popup->gameObject()->SetActive(false);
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
        auto* slot = face->gameObject()->AddComponent<game::Character>();
        slot->_CharacterImage = ui::Picture(face, "menu/patient_0_sad");
        face->gameObject()->AddComponent<Button>()->onClick.Add(
            slot, &game::Character::CharacterSelected);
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

    auto* play = ui::PictureButton("Play", root, {0.5f, 0}, {0, kButtonRow}, {164, 164}, "ui/play");
    play->onClick.Add(menu, &game::CharacterSelection::PressPlay);
    auto* gear = ui::PictureButton("Settings", ui::SafeArea(canvas), {1, 1},
                                   {-ui::kCornerInset, -ui::kCornerInset}, ui::kCornerButtonSize,
                                   "ui/settings");
    BuildSettings(gear);
    BuildExitQuestion();
    GameObject::Create("Greeting")->AddComponent<Quillomar::LocalizedAudioPrompt>()->key =
        "menu/greeting";
}

}  // namespace app::scenes
