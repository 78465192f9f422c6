/*
 * Sets the order and visibility of a menu's buttons, first from the scene's default list and then
 * from a remote one. Start applies the defaults at once, then reads the remote text or subscribes
 * until Firebase is initialized. The text goes through ParseSettings, and both lists end in
 * SetButtons.
 */
#include "MenuButtonsManager.h"

#include "engine/core/GameObject.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar {

std::optional<std::vector<MenuButtonsManager::MenuButtonSettings>>
MenuButtonsManager::ParseSettings(std::string_view text) {
    std::string error;
    auto document = engine::ParseJson(text, error);
    if (!document || !document->is_array()) return std::nullopt;
    std::vector<MenuButtonSettings> settings;
    for (const auto& entry : *document) {
        if (!entry.is_object()) return std::nullopt;
        // An entry without a key keeps the struct's default, an empty id or a visible button; a
        // key of the wrong type discards the whole list, so no partial one is applied.
        MenuButtonSettings& s = settings.emplace_back();
        auto id = entry.find("id");
        auto hidden = entry.find("hidden");
        if ((id != entry.end() && !id->is_string()) ||
            (hidden != entry.end() && !hidden->is_boolean()))
            return std::nullopt;
        if (id != entry.end()) s.id = id->get<std::string>();
        if (hidden != entry.end()) s.hidden = hidden->get<bool>();
    }
    return settings;
}

void MenuButtonsManager::Start() {
    SetButtons(_defaultSettings);
    auto* firebase = FirebaseManager::Instance();
    if (firebase && firebase->IsInitialized())
        ReadRemoteSettings();
    else if (firebase)
        firebase->OnInitializationPass.Add(this, &MenuButtonsManager::ReadRemoteSettings);
}

void MenuButtonsManager::OnDisable() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &MenuButtonsManager::ReadRemoteSettings);
}

void MenuButtonsManager::ReadRemoteSettings() {
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) return;
    firebase->OnInitializationPass.Remove(this, &MenuButtonsManager::ReadRemoteSettings);
    std::string text = firebase->GetValue(_settingsRemoteKey);
    // The defaults applied in Start simply stay.
    if (text.empty()) return;
    auto settings = ParseSettings(text);
    if (!settings) {
        engine::Log::Warning(
            "[MenuButtonsManager] Failed retrieving RemoteConfig info. Loading dedault data.");
        settings = _defaultSettings;
    }
    SetButtons(*settings);
}

void MenuButtonsManager::SetButtons(const std::vector<MenuButtonSettings>& settings) {
    // The list index becomes the sibling index: for ids "b", "a", button b goes to 0 and a to 1.
    // An id without a button still uses up its index, and unlisted buttons keep their active
    // state.
    for (size_t i = 0; i < settings.size(); ++i) {
        for (const auto& button : _menuButtons) {
            if (!button || button->gameObject()->name() != settings[i].id) continue;
            button->gameObject()->SetActive(!settings[i].hidden);
            button->transform()->SetSiblingIndex(int(i));
            break;
        }
    }
}

}  // namespace Quillomar
