#include "Inspect.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Loudness.h"

namespace soundgen {
namespace {

double Db(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

std::optional<std::vector<Buffer>> Decode(const std::filesystem::path& path, int& rate,
                                          std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file: " + path.string();
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    rate = int(info->rate);
    std::vector<Buffer> channels(info->channels);
    for (;;) {
        float** pcm;
        int section;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            error = "broken stream in " + path.string();
            ov_clear(&file);
            return std::nullopt;
        }
        if (frames == 0) break;
        for (size_t c = 0; c < channels.size(); ++c)
            channels[c].insert(channels[c].end(), pcm[c], pcm[c] + frames);
    }
    ov_clear(&file);
    return channels;
}

// Coefficients of a linear predictor of `order` fitted to frames [from, from + length) of a
// loop (autocorrelation method, Levinson-Durbin, a Hann window).
std::vector<double> Predictor(const Buffer& x, long from, long length, int order) {
    const long n = long(x.size());
    std::vector<double> w(length), r(order + 1, 0.0);
    for (long i = 0; i < length; ++i)
        w[i] =
            x[(from + i) % n] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / length));
    for (int k = 0; k <= order; ++k)
        for (long i = k; i < length; ++i) r[k] += w[i] * w[i - k];
    r[0] = r[0] * (1 + 1e-6) + 1e-12;  // a touch of white noise keeps silence solvable
    std::vector<double> a(order + 1, 0.0), previous;
    a[0] = 1;
    double error = r[0];
    for (int m = 1; m <= order; ++m) {
        double acc = r[m];
        for (int k = 1; k < m; ++k) acc += a[k] * r[m - k];
        double reflection = -acc / error;
        previous = a;
        for (int k = 1; k < m; ++k) a[k] += reflection * previous[m - k];
        a[m] = reflection;
        error *= 1 - reflection * reflection;
    }
    return a;
}

// How surprising the frames from `at` on are to a predictor fitted to the frames before: its
// error there over those frames' own energy.
double Surprise(const Buffer& x, long at) {
    constexpr long kTrain = 1024, kTest = 32;
    constexpr int kOrder = 24;
    const long n = long(x.size());
    auto sample = [&](long i) { return double(x[((i % n) + n) % n]); };
    auto a = Predictor(x, ((at - kTrain) % n + n) % n, kTrain, kOrder);
    double error = 0, energy = 1e-12;
    for (long i = at; i < at + kTest; ++i) {
        double guess = 0;
        for (int k = 1; k <= kOrder; ++k) guess -= a[k] * sample(i - k);
        error += (sample(i) - guess) * (sample(i) - guess);
        energy += sample(i) * sample(i);
    }
    return error / energy;
}

// A loop's seam against the other starts of its `sections`: how much harder its first frames
// are to predict from its last than usual (the median). A click or a jump in phase, even one
// a filter has smoothed, stands far above 1; a downbeat at the seam of music does not, as
// long as it is compared with the other downbeats.
double SeamSurprise(const std::vector<Buffer>& channels, int sections) {
    double worst = 0;
    for (const Buffer& x : channels) {
        std::vector<double> others;
        for (int k = 1; k < sections; ++k)
            others.push_back(Surprise(x, long(x.size() * k / sections)));
        auto median = others.begin() + others.size() / 2;
        std::nth_element(others.begin(), median, others.end());
        worst = std::max(worst, Surprise(x, 0) / std::max(*median, 1e-12));
    }
    return worst;
}

}  // namespace

std::optional<ClipStats> Inspect::File(const std::filesystem::path& path, int sections,
                                       std::string& error) {
    const bool loop = sections > 0;
    ClipStats stats;
    auto channels = Decode(path, stats.rate, error);
    if (!channels) return std::nullopt;
    if (channels->empty() || (*channels)[0].size() < 2) {
        error = "no sound in " + path.string();
        return std::nullopt;
    }
    const size_t frames = (*channels)[0].size();
    stats.channels = int(channels->size());
    stats.seconds = double(frames) / stats.rate;
    double peak = 0, power = 0, dc = 0, ends = 0;
    for (const Buffer& c : *channels) {
        double sum = 0;
        for (float s : c) {
            peak = std::max(peak, double(std::abs(s)));
            power += double(s) * s;
            sum += s;
        }
        dc = std::max(dc, std::abs(sum / frames));
        ends = std::max({ends, double(std::abs(c.front())), double(std::abs(c.back()))});
    }
    stats.peakDb = Db(peak);
    stats.rmsDb = Db(std::sqrt(power / (frames * channels->size())));
    stats.dcDb = Db(dc);
    stats.loudness = Loudness::MaxMomentary(*channels, stats.rate, loop);
    stats.seam = loop ? SeamSurprise(*channels, sections) : Db(ends);
    stats.bytes = std::filesystem::file_size(path);
    return stats;
}

}  // namespace soundgen
