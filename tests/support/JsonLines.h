#pragma once
// Reading what the desktop services appended, and waiting in real time for their workers.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/TestApp.h"

namespace testing_support {

inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Steps frames until `done()`, for work on other threads that needs real time; bounded.
inline bool AwaitRealTime(TestApp& app, const std::function<bool()>& done, double maxSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
inline bool AwaitRealTime(TestApp& app, const bool& done, double maxSeconds = 10) {
    return AwaitRealTime(
        app, [&] { return done; }, maxSeconds);
}

}  // namespace testing_support
