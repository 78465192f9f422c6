#pragma once
// The single entry point of analytics events: each event goes to the analytics backend (through
// FirebaseManager) and to the attribution service, each of which a scene may switch off.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/EventParameter.h"

namespace Quillomar {

class EventManager : public Singleton<EventManager> {
public:
    class Parameter {
    public:
        enum class Type { String, Double, Long };

        Parameter(std::string name, std::string value);
        Parameter(std::string name, const char* value);
        Parameter(std::string name, double value);
        Parameter(std::string name, int64_t value);

        std::string eventName;  // the parameter's name
        platform::EventValue eventValue;
        Type type() const { return Type(eventValue.index()); }
    };

    // Scene data.
    bool sendFirebase = true;
    bool sendSingular = true;

    // Parameter names within one event are unique.
    void Send(const std::string& eventName, const std::vector<Parameter>& parameters);
    void Send(const std::string& eventName);
    void Send(const std::string& eventName, const std::string& parameterName,
              const std::string& parameterValue);
};

}  // namespace Quillomar
