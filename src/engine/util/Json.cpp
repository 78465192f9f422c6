#include "Json.h"

#include "Format.h"
#include "Log.h"

namespace engine {

using nlohmann::json;

std::optional<json> ParseJson(std::string_view text, std::string& error) {
    // The parser takes a NUL for the end of the text, which would let anything after it through.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = Format("not valid JSON: a NUL byte at offset {0}", nul);
        return std::nullopt;
    }
    bool tooDeep = false;
    // The depth given is the number of containers open around the event's value; once too deep,
    // everything is dropped, so nothing deep is ever built.
    auto keep = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth >= kMaxJsonDepth;
        return !tooDeep;
    };
    try {
        json value = json::parse(text, keep);
        if (!tooDeep) return value;
        error = Format("nested deeper than {0} levels", kMaxJsonDepth);
    } catch (const json::exception& e) {
        error = "not valid JSON: " + Log::Cut(e.what());  // quotes the text it stopped at
    }
    return std::nullopt;
}

}  // namespace engine
