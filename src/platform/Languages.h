#pragma once
// Between ISO 639-1 language codes and the language names of the text tables.
#include <string>
#include <string_view>

namespace platform {

class Languages {
public:
    // "es" -> "Spanish"; Chinese by region ("zh" in "TW" -> "ChineseTraditional"). "Unknown"
    // for a code outside the tables.
    static std::string NameOf(std::string_view code, std::string_view country = "");
    // "Spanish" -> "es"; empty for an unknown name.
    static std::string CodeOf(std::string_view name);
};

}  // namespace platform
