#pragma once
// The limits the analytics backend puts on an event, and what the backend does with an event
// that breaks them (its documented error codes), so that the desktop log shows what the real
// backend would record:
//   - Event names: 1 to 40 ASCII letters, digits and underscores, starting with a letter, without
//     the reserved prefixes "firebase_", "google_", "ga_" and not one of its reserved names
//     ("first_open", "session_start", "error", ...). An invalid name (code 2) or a reserved one
//     (13) drops the event; the backend records an "error" event instead, with firebase_error =
//     the code and firebase_error_value = the name.
//   - Parameter names follow the same rule, without the reserved names. A parameter with an
//     invalid (3) or reserved (14) name is dropped.
//   - A text value longer than 100 characters (UTF-16 units, as the backend counts) drops its
//     parameter (4); the backend does not truncate it.
//   - At most 25 parameters: the valid ones beyond the 25th are dropped (5).
//   An event that lost parameters keeps the others and gets one firebase_error parameter with
//   the first code met; for codes 3, 4 and 14 also firebase_error_value = the parameter's name,
//   and for 4 firebase_error_length = the value's length.
// The backend accepts letters of other alphabets in names too; ours are ASCII, and so is the rule.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "EventParameter.h"

namespace platform {

class AnalyticsLimits {
public:
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxTextLength = 100;

    struct Result {
        std::string name;  // the event's name, or "error" when the event was dropped
        std::vector<EventParameter> parameters;
        std::vector<std::string> violations;  // one sentence each, empty when the event is valid
    };
    static Result Apply(std::string_view name, const std::vector<EventParameter>& parameters);
    // The event as the backend records it, {"name", "params"}, with each violation logged as a
    // warning: the line a local analytics sink writes.
    static nlohmann::ordered_json Record(std::string_view name,
                                         const std::vector<EventParameter>& parameters);

    // Length in UTF-16 units of UTF-8 text.
    static size_t TextLength(std::string_view text);
};

}  // namespace platform
