#pragma once
// The interstitial: loads by itself, paced by the manager.
#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

class AdFormatInterstitial : public AdFormatBase {
public:
    explicit AdFormatInterstitial(AdsManager& manager)
        : AdFormatBase(AdFormat::INTERSTITIAL, manager) {}
    using AdFormatBase::Show;

protected:
    bool HasFormat(AdsNetwork& network) override;
    bool IsLoaded(AdsNetwork& network) override;
    void Show(AdsNetwork& network) override;
    void Create(AdsNetwork& network) override;
    void Destroy(AdsNetwork& network) override;
};

}  // namespace Quillomar
