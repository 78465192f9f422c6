/*
 * Gets a value's text through FirebaseManager and parses it. A missing manager, empty text, a
 * parse error and JSON of another kind all give the same empty result, and the parser's message is
 * dropped.
 */
#include "RemoteDocument.h"

#include "engine/util/Json.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar {

std::optional<nlohmann::json> RemoteDocument::Object(std::string_view key) {
    const FirebaseManager* firebase = FirebaseManager::Instance();
    if (!firebase) return std::nullopt;
    return Parse(firebase->GetValue(key));
}

std::optional<nlohmann::json> RemoteDocument::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    auto document = engine::ParseJson(text, error);
    if (!document || !document->is_object()) return std::nullopt;
    return document;
}

}  // namespace Quillomar
