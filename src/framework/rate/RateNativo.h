#pragma once
// Asks the user to rate the app: starts the store's in-app review flow and, when the flow fails
// or shows nothing, opens the app's page in the store instead.
#include <string>

#include "engine/core/Routine.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class RateNativo : public Singleton<RateNativo> {
public:
    // The store's app-details address up to the application identifier.
    static constexpr const char* googlePlayStoreUrl =
        "https://play.google.com/store/apps/details?id=";

    // Scene data; not used on this platform.
    std::string url;

    void Rate();
    void SetIOSIDNumber(const std::string& id) { iOS_id_number = id; }
    engine::Routine InitAndroidRateFlowRequestOperation();
    bool androidRateRequested() const { return _androidRateRequested; }
    // The fallback store page: the prefix and the application identifier.
    static std::string StorePage();

protected:
    void OnApplicationFocus(bool focused) override;

private:
    void OpenStorePage();

    std::string iOS_id_number;
    bool _androidRateRequested = false;
    bool abrirUrl = false;
};

}  // namespace Quillomar
