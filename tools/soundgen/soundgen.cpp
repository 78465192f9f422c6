// Makes every sound of the game and writes it as Ogg Vorbis into the folder given (by default
// assets/audio), then decodes each file back, measures it and prints a table. Fails when a
// sound is too loud, off its loudness, offset, clicks at its ends or jumps at its loop seam.
//   soundgen [OUTPUT_DIR]
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Effects.h"
#include "Inspect.h"
#include "Mastering.h"
#include "Music.h"
#include "OggWriter.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

constexpr double kMaxPeakDb = -1;
constexpr double kMaxDcDb = -50;
constexpr double kMaxEndDb = -50;
constexpr double kMaxSeam = 2;
constexpr double kLoudnessSlack = 2;

// Writes and re-measures; if the encoder pushed a peak over the limit, turns the clip down by
// the excess and writes it again.
std::optional<ClipStats> WriteChecked(const fs::path& path, Sound& sound, std::string& error) {
    for (int attempt = 1;; ++attempt) {
        if (!OggWriter::Write(path, sound, error)) return std::nullopt;
        auto stats = Inspect::File(path, sound.loop ? sound.sections : 0, error);
        if (!stats || stats->peakDb <= kMaxPeakDb || attempt == 4) return stats;
        Scale(sound, kMaxPeakDb - 0.2 - stats->peakDb);
    }
}

std::string Problems(const ClipStats& stats, const Sound& sound) {
    std::string problems;
    auto check = [&](bool ok, const char* what) {
        if (!ok) problems += std::string(problems.empty() ? "" : ", ") + what;
    };
    check(stats.peakDb <= kMaxPeakDb, "peak over -1 dBFS");
    check(stats.dcDb <= kMaxDcDb, "DC offset");
    check(std::abs(stats.loudness - sound.loudness) <= kLoudnessSlack, "off its loudness");
    check(stats.seconds > 0.05, "too short");
    check(sound.loop ? stats.seam <= kMaxSeam : stats.seam <= kMaxEndDb,
          sound.loop ? "jump at the loop seam" : "does not start and end at silence");
    return problems;
}

void PrintRow(const Sound& sound, const ClipStats& stats, const std::string& problems) {
    char seam[32];
    if (sound.loop)
        std::snprintf(seam, sizeof seam, "x%.2f loop", stats.seam);
    else
        std::snprintf(seam, sizeof seam, "%.0f dB", stats.seam);
    std::printf("%-15s %3d %6d %6.2f %7.1f %7.1f %6.1f (%4.0f) %7.0f %11s %6.1f",
                sound.name.c_str(), stats.channels, stats.rate, stats.seconds, stats.peakDb,
                stats.rmsDb, stats.loudness, sound.loudness, stats.dcDb, seam,
                stats.bytes / 1024.0);
    if (!problems.empty()) std::printf("  FAILED: %s", problems.c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "assets/audio";
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<Sound> sounds;
    try {
        sounds = Effects();
        for (Sound& music : Music()) sounds.push_back(std::move(music));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }

    std::printf("%-15s %3s %6s %6s %7s %7s %13s %7s %11s %6s\n", "sound", "ch", "Hz", "sec",
                "peak dB", "RMS dB", "LUFS (target)", "DC dB", "seam / ends", "KB");
    bool ok = true;
    uintmax_t total = 0;
    for (Sound& sound : sounds) {
        Master(sound);
        std::string error;
        auto stats = WriteChecked(folder / (sound.name + ".ogg"), sound, error);
        if (!stats) {
            std::printf("%-15s FAILED: %s\n", sound.name.c_str(), error.c_str());
            ok = false;
            continue;
        }
        total += stats->bytes;
        std::string problems = Problems(*stats, sound);
        PrintRow(sound, *stats, problems);
        ok = ok && problems.empty();
    }
    std::printf("%zu sounds, %.1f KB in %s\n", sounds.size(), total / 1024.0,
                folder.string().c_str());
    return ok ? 0 : 1;
}
