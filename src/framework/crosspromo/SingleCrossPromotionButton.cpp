/*
 * Looks up two remote values by the keys set in the scene and succeeds only when both are
 * non-empty.
 */
#include "SingleCrossPromotionButton.h"

#include "engine/util/Log.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar::CrossPromo {

bool SingleCrossPromotionButton::GetRemoteConfigInfo(std::string& link, std::string& img_url) {
    FirebaseManager* firebase = FirebaseManager::Instance();
    // The link comes first, so when only the picture is missing, false is returned with link
    // already filled.
    for (auto [key, out] : {std::pair{&m_crossPromo_Android.m_link, &link},
                            std::pair{&m_crossPromo_Android.m_image, &img_url}}) {
        *out = firebase ? firebase->GetValue(*key) : std::string();
        if (out->empty()) {
            engine::Log::Error("RemoteConfig key '{0}' does not exist", *key);
            return false;
        }
    }
    return true;
}

}  // namespace Quillomar::CrossPromo
