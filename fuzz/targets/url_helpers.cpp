// The cross-promotion's address helpers over an address from the catalogue: its parameters
// read, "pcn" and "pscn" set, and the result escaped and checked.
#include <string>

#include "FuzzSupport.h"
#include "framework/crosspromo/Utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    using Quillomar::CrossPromo::Utilities;
    std::string_view url = fuzz::Text(data, size);
    auto params = Utilities::GetURLParams(url);
    params.push_back({"pcn", "CP_BNR.Dentist"});
    params.push_back({"pscn", Utilities::EscapeURL(url)});
    std::string built = Utilities::AddParamsToURL(Utilities::GetNonParamsURL(url), params);
    Utilities::CheckValidURL(built);
    return 0;
}
