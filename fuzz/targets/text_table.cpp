// A text table, and each of its texts used as the format it is in the game.
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "engine/util/Format.h"
#include "framework/localization/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    static const Quillomar::CSVReader reader;
    for (const auto& record : reader.Read({"fuzz.csv", std::string(fuzz::Text(data, size))}))
        for (const auto& [key, value] : record)
            if (auto* text = std::get_if<std::string>(&value))
                engine::FormatList(*text, {{"7", 7.0}, {"word", std::nullopt}, {"-2.5", -2.5}});
    return 0;
}
