// Turns one spoken WAV (16-bit PCM, as the speech synthesizer writes it) into a voice prompt:
// rumble out, silence trimmed to a short margin, soft ends, RMS brought to the target within a
// peak ceiling, then Ogg Vorbis. Decodes the result back and prints what it measures.
//   voiceenc IN.wav OUT.ogg [TARGET_RMS_DB]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Inspect.h"
#include "OggWriter.h"
#include "OnePole.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

constexpr double kSilenceBelowPeakDb = -45;  // quieter than this counts as silence
constexpr double kLeadSeconds = 0.05;        // kept before the first and after the last sound
constexpr double kTailSeconds = 0.12;
constexpr double kFadeSeconds = 0.01;
constexpr double kCeilingDb = -1.5;  // the encoder may add a few tenths
// Speech peaks high over its RMS: the loudest peaks may be bent down this far by the limiter,
// whose soft knee starts this far below the ceiling.
constexpr double kMaxLimitingDb = 4;
constexpr double kKneeDb = 4;

struct Wav {
    int rate = 0;
    std::vector<float> samples;  // mono
};

uint32_t Le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Mono or the first channel of a 16-bit PCM file. The synthesizer may leave the data size
// unset when it streams, so the data runs to the end of the file at most.
std::optional<Wav> ReadWav(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        error = "not a WAV file";
        return std::nullopt;
    }
    Wav wav;
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        size_t size = std::min<size_t>(Le(&bytes[at + 4], 4), bytes.size() - at - 8);
        const unsigned char* body = &bytes[at + 8];
        if (id == "fmt " && size >= 16) {
            channels = int(Le(body + 2, 2));
            wav.rate = int(Le(body + 4, 4));
            bits = int(Le(body + 14, 2));
        } else if (id == "data") {
            if (bits != 16 || channels < 1) {
                error = "only 16-bit PCM is read";
                return std::nullopt;
            }
            for (size_t i = 0; i + 2 * channels <= size; i += 2 * channels)
                wav.samples.push_back(int16_t(Le(body + i, 2)) / 32768.0f);
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    error = "no sound data";
    return std::nullopt;
}

double Db(double gain) {
    return 20 * std::log10(std::max(gain, 1e-9));
}

// From a little before the first sound to a little after the last.
void TrimSilence(Buffer& s, int rate) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    float threshold = peak * float(std::pow(10.0, kSilenceBelowPeakDb / 20));
    auto loud = [&](float x) { return std::abs(x) > threshold; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    if (first == s.end()) return;
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    long begin = std::max<long>(0, long(first - s.begin()) - Frames(kLeadSeconds, rate));
    long end = std::min<long>(long(s.size()), long(last - s.begin()) + Frames(kTailSeconds, rate));
    s = Buffer(s.begin() + begin, s.begin() + end);
}

void FadeEnds(Buffer& s, int rate) {
    int n = std::min<int>(Frames(kFadeSeconds, rate), int(s.size()) / 2);
    for (int i = 0; i < n; ++i) {
        float g = float(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

float Gain(double db) {
    return float(std::pow(10.0, db / 20));
}

// Untouched below the knee, then bending smoothly towards the ceiling, which it never reaches.
float SoftLimit(float x) {
    static const float ceiling = Gain(kCeilingDb), knee = Gain(kCeilingDb - kKneeDb);
    float level = std::abs(x);
    if (level <= knee) return x;
    return std::copysign(knee + (ceiling - knee) * std::tanh((level - knee) / (ceiling - knee)), x);
}

// Brings the RMS to the target, unless that would drive the peaks too far into the limiter.
double Normalize(Buffer& s, double targetDb) {
    double sum = 0;
    float peak = 0;
    for (float x : s) {
        sum += double(x) * x;
        peak = std::max(peak, std::abs(x));
    }
    double rmsDb = Db(std::sqrt(sum / std::max<size_t>(1, s.size())));
    double gainDb = std::min(targetDb - rmsDb, kCeilingDb + kMaxLimitingDb - Db(peak));
    float gain = Gain(gainDb);
    for (float& x : s) x = SoftLimit(x * gain);
    return gainDb;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: voiceenc IN.wav OUT.ogg [TARGET_RMS_DB]\n");
        return 2;
    }
    double target = argc > 3 ? std::atof(argv[3]) : -16;
    std::string error;
    auto wav = ReadWav(argv[1], error);
    if (!wav) {
        std::fprintf(stderr, "voiceenc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    Sound sound{fs::path(argv[2]).stem().string(), wav->rate, {std::move(wav->samples)}};
    sound.quality = 0.3f;
    Buffer& s = sound.channels[0];
    OnePole::Apply(s, OnePole::Mode::HighPass, 70, sound.rate);
    TrimSilence(s, sound.rate);
    FadeEnds(s, sound.rate);
    double gain = Normalize(s, target);
    if (!OggWriter::Write(argv[2], sound, error)) {
        std::fprintf(stderr, "voiceenc: %s\n", error.c_str());
        return 1;
    }
    auto stats = Inspect::File(argv[2], 0, error);
    if (!stats) {
        std::fprintf(stderr, "voiceenc: %s does not decode: %s\n", argv[2], error.c_str());
        return 1;
    }
    std::printf("%5.2f s  RMS %6.1f dB  peak %5.1f dB  gain %+5.1f dB  %5.1f KB\n", stats->seconds,
                stats->rmsDb, stats->peakDb, gain, stats->bytes / 1024.0);
    return stats->peakDb <= -0.5 ? 0 : 1;
}
