/*
 * Builds the text of an ad callback's log line, leaving out an id or error that has nothing to
 * show.
 */
#include "AdCallbackInfo.h"

#include <algorithm>
#include <cctype>

namespace Quillomar {

namespace {
// True for empty text too.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string AdCallbackInfo::Display() const {
    std::string text = "\t\n" + type;
    if (!IsBlank(adUnitId)) text += "\t\nAd Unit ID: " + adUnitId;
    if (!error.empty()) text += "\t\nError: " + error;
    return text;
}

}  // namespace Quillomar
