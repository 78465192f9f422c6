#pragma once
// A format served by five operations of its network: has-format, is-loaded, show, create and
// destroy. Each concrete format names its five.
#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

template <AdFormat F, bool (AdsNetwork::*HasOp)(), bool (AdsNetwork::*IsLoadedOp)(),
          void (AdsNetwork::*ShowOp)(), void (AdsNetwork::*CreateOp)(),
          void (AdsNetwork::*DestroyOp)()>
class NetworkAdFormat : public AdFormatBase {
public:
    using AdFormatBase::HasFormat;
    using AdFormatBase::Show;

protected:
    explicit NetworkAdFormat(AdsManager& manager) : AdFormatBase(F, manager) {}

    bool HasFormat(AdsNetwork& network) override { return (network.*HasOp)(); }
    bool IsLoaded(AdsNetwork& network) override { return (network.*IsLoadedOp)(); }
    void Show(AdsNetwork& network) override { (network.*ShowOp)(); }
    void Create(AdsNetwork& network) override { (network.*CreateOp)(); }
    void Destroy(AdsNetwork& network) override { (network.*DestroyOp)(); }
};

}  // namespace Quillomar
