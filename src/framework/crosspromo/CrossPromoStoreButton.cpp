/*
 * Keeps the store's entry button dimmed until the catalogue is ready, then opens the store scene
 * on a tap, behind the age check. Every enable runs Initialize, which resets the look, starts the
 * wait and joins the loader's language event, and OnDisable leaves the loader's events again. The
 * click and Localization listeners last longer: they are added in Awake and Start and removed in
 * OnDestroy.
 */
#include "CrossPromoStoreButton.h"

#include "CrossPromoInfoLoader.h"
#include "Utilities.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "framework/localization/Localization.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar::CrossPromo {

void CrossPromoStoreButton::Validate() const {
    Require(m_logoGO, "m_logoGO");
    Require(m_loadingGO, "m_loadingGO");
    Require(m_cloudsIMG, "m_cloudsIMG");
    Require(m_moreGamesText, "m_moreGamesText");
    Require(m_button, "m_button");
}

void CrossPromoStoreButton::Awake() {
    if (m_button) m_button->onClick.Add(this, &CrossPromoStoreButton::ClickOfferwallButton);
}

void CrossPromoStoreButton::Start() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::OnDestroy() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &CrossPromoStoreButton::SetMoreGamesText);
    if (m_button) m_button->onClick.Remove(this, &CrossPromoStoreButton::ClickOfferwallButton);
}

void CrossPromoStoreButton::OnEnable() {
    Initialize();
}

void CrossPromoStoreButton::Initialize() {
    // Comes before the wait, because a finished catalogue makes WhenReady call EnableButton
    // directly; in the other order this call could dim a button that was just enabled.
    SetButton(false);
    StartRoutine(WaitForRawData());
    SetMoreGamesText();
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
        engine::Prefs::SetString(Utilities::_PP_backSceneKey, scene->name());
        engine::Prefs::Save();
    }
    CrossPromoInfoLoader::OnLanguageChanged.Add(this, &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::OnDisable() {
    // Covers a button disabled while still waiting, when EnableButton has not yet removed itself.
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this, &CrossPromoStoreButton::EnableButton);
    CrossPromoInfoLoader::OnLanguageChanged.Remove(this, &CrossPromoStoreButton::SetMoreGamesText);
}

engine::Routine CrossPromoStoreButton::WaitForRawData() {
    co_await CrossPromoInfoLoader::WhenReady(this, &CrossPromoStoreButton::EnableButton);
}

void CrossPromoStoreButton::EnableButton() {
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this, &CrossPromoStoreButton::EnableButton);
    SetButton(true);
}

void CrossPromoStoreButton::SetButton(bool enabled) {
    if (m_cloudsIMG) m_cloudsIMG->SetColor({1, 1, 1, enabled ? 1.f : 0.5f});
    if (m_logoGO) m_logoGO->SetActive(enabled);
    if (m_loadingGO) m_loadingGO->SetActive(!enabled);
    // The engine button stays hooked while dimmed; this flag is what makes ClickOfferwallButton
    // ignore the tap.
    m_clickable = enabled;
}

void CrossPromoStoreButton::SetMoreGamesText() {
    if (m_moreGamesText)
        m_moreGamesText->SetText(Utilities::MoreGamesCaption(Utilities::CaptionLanguage()));
}

void CrossPromoStoreButton::ClickOfferwallButton() {
    if (!m_clickable) return;
    // No game is featured on this route, hence -1, and the missing name makes the loader record
    // StoreButton. Without a loader the scene is loaded directly, after the same age check.
    if (auto* loader = CrossPromoInfoLoader::Instance())
        loader->GoToStoreScene(-1, std::nullopt);
    else
        AgeVerification::Ask(
            [] { engine::SceneManager::LoadScene(Utilities::_DefaultCrossPromoStoreSceneName); });
}

}  // namespace Quillomar::CrossPromo
