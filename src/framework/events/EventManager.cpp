/*
 * Forwards one event to two independent destinations, each behind its own switch. The parameter
 * list is converted once and shared by both, and the single-parameter form wraps its pair in a
 * list and takes the same path. A missing FirebaseManager costs only the analytics copy: the
 * attribution call still runs.
 */
#include "EventManager.h"

#include "FirebaseManager.h"
#include "engine/util/Log.h"
#include "platform/Attribution.h"

namespace Quillomar {

namespace {
FirebaseManager* Backend(const std::string& eventName) {
    FirebaseManager* firebase = FirebaseManager::Instance();
    if (!firebase)
        engine::Log::Warning("[EventManager.Send] no FirebaseManager: '{0}' not sent to analytics",
                             eventName);
    return firebase;
}
}  // namespace

EventManager::Parameter::Parameter(std::string name, std::string value)
    : eventName(std::move(name)), eventValue(std::move(value)) {}
// The value must not be null, since a std::string cannot be built from a null pointer.
EventManager::Parameter::Parameter(std::string name, const char* value)
    : Parameter(std::move(name), std::string(value)) {}
EventManager::Parameter::Parameter(std::string name, double value)
    : eventName(std::move(name)), eventValue(value) {}
EventManager::Parameter::Parameter(std::string name, int64_t value)
    : eventName(std::move(name)), eventValue(value) {}

void EventManager::Send(const std::string& eventName, const std::vector<Parameter>& parameters) {
    // Both services take the same three kinds, in the order given.
    std::vector<platform::EventParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& p : parameters) converted.push_back({p.eventName, p.eventValue});
    if (sendFirebase)
        if (auto* firebase = Backend(eventName)) firebase->LogEvent(eventName, converted);
    if (sendSingular) platform::Attribution::Get().SendEvent(eventName, converted);
}

void EventManager::Send(const std::string& eventName) {
    // The analytics side has a call of its own for an event without parameters; the attribution
    // service gets an empty list instead.
    if (sendFirebase)
        if (auto* firebase = Backend(eventName)) firebase->LogEvent(eventName);
    if (sendSingular) platform::Attribution::Get().SendEvent(eventName, {});
}

void EventManager::Send(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue) {
    Send(eventName, {Parameter(parameterName, parameterValue)});
}

}  // namespace Quillomar
