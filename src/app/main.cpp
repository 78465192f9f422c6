#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        if (!parsed.error.empty()) std::fprintf(stderr, "dentist: %s\n", parsed.error.c_str());
        std::fputs(app::Usage().c_str(), parsed.error.empty() ? stdout : stderr);
        return parsed.error.empty() ? 0 : 2;
    }
    app::App game(*parsed.options);
    return game.Run();
}
