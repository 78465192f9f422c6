#pragma once
// The values of a remote-configuration document: a JSON object that maps keys to values; a value
// that is itself an object or an array is kept as its JSON text, any other as its text. Shared by
// every kind's backend, whatever brought the document.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RemoteValues {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // The values of a document; none, with the reason in `error`, when it is not a JSON object.
    static std::optional<Values> Parse(std::string_view text, std::string& error);
};

}  // namespace platform
