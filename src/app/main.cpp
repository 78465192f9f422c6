/*
 * Runs the game with the options parsed from the command line and returns its result as the exit
 * code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    // Neither options nor an error leaves only text to print, which counts as success.
    if (!parsed.options && parsed.error.empty()) {
        std::fputs(parsed.text.c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "dentist: %s\n(dentist --help lists the options)\n",
                     parsed.error.c_str());
        return 2;
    }
    app::App game(*parsed.options);
    return game.Run();
}
