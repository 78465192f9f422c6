// The "CrossPromoOffer" catalogue, and the promotion buttons' lists under their keys.
#include <string>

#include "FuzzSupport.h"
#include "framework/crosspromo/MultipleCrossPromotionButton.h"
#include "framework/crosspromo/RetrievedCrossPromoInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    using namespace Quillomar::CrossPromo;
    RetrievedCrossPromoInfo::Parse(fuzz::Text(data, size));
    MultipleCrossPromotionButton::ParseList(std::string(fuzz::Text(data, size)));
    return 0;
}
