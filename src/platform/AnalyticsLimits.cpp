/*
 * Checks an event against the name, count and length limits and builds what would be recorded in
 * its place. Apply judges the event name first and stops there if it fails; otherwise it filters
 * the parameters one by one and appends error parameters describing the first failure. Record
 * wraps Apply, logging the violations and returning JSON. Nothing is kept between calls.
 */
#include "AnalyticsLimits.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace platform {

namespace {

// kNone must stay 0: the callers test a code as a boolean, so zero means accepted.
enum ErrorCode : int64_t {
    kNone = 0,
    kInvalidEventName = 2,
    kInvalidParameterName = 3,
    kValueTooLong = 4,
    kTooManyParameters = 5,
    kReservedEventName = 13,
    kReservedParameterName = 14,
};

constexpr std::array<std::string_view, 3> kReservedPrefixes = {"firebase_", "google_", "ga_"};
constexpr std::array<std::string_view, 31> kReservedEventNames = {
    "ad_activeview",
    "ad_click",
    "ad_exposure",
    "ad_query",
    "ad_reward",
    "adunit_exposure",
    "app_background",
    "app_clear_data",
    "app_exception",
    "app_remove",
    "app_store_refund",
    "app_store_subscription_cancel",
    "app_store_subscription_convert",
    "app_store_subscription_renew",
    "app_update",
    "app_upgrade",
    "dynamic_link_app_open",
    "dynamic_link_app_update",
    "dynamic_link_first_open",
    "error",
    "first_open",
    "first_visit",
    "in_app_purchase",
    "notification_dismiss",
    "notification_foreground",
    "notification_open",
    "notification_receive",
    "os_update",
    "session_start",
    "session_start_with_rollout",
    "user_engagement",
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// The empty check comes first because name[0] is read later in the same condition. Length is in
// bytes, which equals characters here since other than ASCII is refused.
bool WellFormed(std::string_view name) {
    return !name.empty() && name.size() <= AnalyticsLimits::kMaxNameLength &&
           IsAsciiLetter(name[0]) && std::all_of(name.begin(), name.end(), IsNameChar);
}

bool HasReservedPrefix(std::string_view name) {
    return std::any_of(kReservedPrefixes.begin(), kReservedPrefixes.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// Form is judged before reservation, so "ga_my-event" gives 2 for its hyphen, not 13.
ErrorCode CheckEventName(std::string_view name) {
    if (!WellFormed(name)) return kInvalidEventName;
    bool reservedName = std::find(kReservedEventNames.begin(), kReservedEventNames.end(), name) !=
                        kReservedEventNames.end();
    return HasReservedPrefix(name) || reservedName ? kReservedEventName : kNone;
}

ErrorCode CheckParameter(const EventParameter& p) {
    if (!WellFormed(p.name)) return kInvalidParameterName;
    if (HasReservedPrefix(p.name)) return kReservedParameterName;
    const auto* text = std::get_if<std::string>(&p.value);
    // get_if yields null for a double or an integer, so numbers skip the length check.
    if (text && AnalyticsLimits::TextLength(*text) > AnalyticsLimits::kMaxTextLength)
        return kValueTooLong;
    return kNone;
}

// Names quoted in the error parameters and the log stay within the text limit.
std::string Clip(std::string_view text) {
    // The cut is at 100 bytes, not characters, then moves back while the first dropped byte is a
    // continuation byte. With a two-byte letter at bytes 99 and 100, n goes from 100 to 99 and the
    // whole letter is left out instead of half of it.
    size_t n = std::min(text.size(), AnalyticsLimits::kMaxTextLength);
    while (n < text.size() && n > 0 && (text[n] & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

std::string Describe(std::string_view event, ErrorCode code, const EventParameter& p) {
    std::string what;
    switch (code) {
        case kInvalidParameterName:
            what = "the parameter name \"{1}\" is invalid";
            break;
        case kReservedParameterName:
            what = "the parameter name \"{1}\" has a reserved prefix";
            break;
        case kValueTooLong:
            what = "the value of \"{1}\" is longer than {2} characters";
            break;
        default:
            what = "\"{1}\" is beyond {3} parameters";
    }
    // The event name goes in unclipped because it has already passed the 40-byte check; the
    // parameter name may be the very thing that failed, so it is clipped.
    return engine::Format("event \"{0}\": " + what + "; parameter dropped", event, Clip(p.name),
                          AnalyticsLimits::kMaxTextLength, AnalyticsLimits::kMaxParameters);
}

}  // namespace

size_t AnalyticsLimits::TextLength(std::string_view text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // The lead byte decides: a two-byte "é" counts 1 and a four-byte emoji counts 2, so 51
        // such emoji make 102 units and exceed the limit of 100.
        units += c >= 0xF0 ? 2 : 1;        // beyond the basic plane: a surrogate pair
    }
    return units;
}

AnalyticsLimits::Result AnalyticsLimits::Apply(std::string_view name,
                                               const std::vector<EventParameter>& parameters) {
    Result result;
    if (ErrorCode code = CheckEventName(name)) {
        result.name = "error";
        result.parameters = {{"firebase_error", int64_t(code)},
                             {"firebase_error_value", Clip(name)}};
        result.violations.push_back(
            engine::Format("event \"{0}\": the name is {1}; event dropped", Clip(name),
                           code == kReservedEventName ? "reserved" : "invalid"));
        return result;
    }
    result.name = std::string(name);
    ErrorCode first = kNone;
    const EventParameter* culprit = nullptr;
    for (const auto& p : parameters) {
        ErrorCode code = CheckParameter(p);
        // Counts the parameters kept so far, so a dropped one uses up no place. One that is itself
        // invalid keeps its own code even after the 25th.
        if (!code && result.parameters.size() >= kMaxParameters) code = kTooManyParameters;
        if (!code) {
            result.parameters.push_back(p);
            continue;
        }
        result.violations.push_back(Describe(name, code, p));
        // Later failures add a violation but do not change the reported code. The pointer refers
        // to the caller's vector, which outlives its use below.
        if (!first) {
            first = code;
            culprit = &p;
        }
    }
    if (!first) return result;
    // Added after the limit was applied, so the result may exceed 25: up to 28 entries when a
    // value that is too long was the first failure.
    result.parameters.push_back({"firebase_error", int64_t(first)});
    if (first != kTooManyParameters)
        result.parameters.push_back({"firebase_error_value", Clip(culprit->name)});
    // This code arises only for a string value, so std::get cannot throw here.
    if (first == kValueTooLong)
        result.parameters.push_back(
            {"firebase_error_length", int64_t(TextLength(std::get<std::string>(culprit->value)))});
    return result;
}

nlohmann::ordered_json AnalyticsLimits::Record(std::string_view name,
                                               const std::vector<EventParameter>& parameters) {
    Result checked = Apply(name, parameters);
    for (const auto& violation : checked.violations)
        engine::Log::Warning("[Analytics] " + violation);
    return {{"name", checked.name}, {"params", ToJson(checked.parameters)}};
}

}  // namespace platform
