/*
 * Renders a JSON recipe to Ogg Vorbis by driving sox, abc2midi and fluidsynth. Each layer is
 * synthesized or performed, given its effects, scaled to its own peak and added to the mix at its
 * start time; the mix then gets effects, a loop seam or a trimmed tail, and a final peak. Between
 * programs the audio is held as interleaved stereo floats, and passes through the in and out files
 * of a Studio. Each step overwrites those files, so a result must be loaded before the next
 * program runs.
 */
#include "build_content/SoundRenderer.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "build_content/Files.h"

namespace ember {
namespace {

using Recipe = nlohmann::json;
/// Left and right in turn.
using Samples = std::vector<float>;
using Words = std::vector<std::string>;

constexpr int channels = 2;
constexpr int sampleRate = 44100;
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* rawFormat = "-t f32 -r 44100 -c 2";
/// In decibels. sox works in whole numbers, so what goes into its effects leaves room for their gain.
constexpr double headroom = -18;
constexpr double inaudible = -56;

// For amplitudes, 20 decibels are a factor of ten: -20 gives 0.1.
double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

// Rounds to whole frames before doubling for the channels, so an offset always falls on a left
// sample: 0.5 seconds is 22050 frames, or 44100 samples.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate)) * channels;
}

// Splits the text at blanks, one argument for each word; there is no quoting. A path goes through
// the other overload, which keeps it whole even if it holds a blank.
Words operator+(Words words, const std::string& text) {
    std::istringstream more(text);
    for (std::string word; more >> word;) words.push_back(word);
    return words;
}

Words operator+(Words words, const fs::path& file) {
    words.push_back(file);
    return words;
}

Words sox() {
    // -R makes its noise the same on every run.
    return {"sox", "-R", "-V1"};
}

// Scales by the loudest sample of either channel, which keeps their balance: a peak of 0.5 brought
// to -20 decibels is multiplied by 0.2. Silence is refused because no factor could raise it.
void setPeak(Samples& samples, double decibels) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("a layer is silent");
    const auto factor = static_cast<float>(amplitude(decibels) / peak);
    for (float& sample : samples) sample *= factor;
}

void mixInto(Samples& mix, const Samples& layer, std::size_t start) {
    // Grows the mix with zeros where needed, so layers may come in any order and gaps between them
    // stay silent.
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

/// What rings on past the end is heard at the beginning, so the seam cannot be told.
void wrapAround(Samples& samples, std::size_t length) {
    // With a length of 4, samples 5 and 9 are both added to sample 1, so a tail longer than the
    // loop wraps repeatedly. An even length keeps left and right apart. A mix that is too short is
    // padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// The threshold is absolute, about 0.0016 of full scale, so the final peak has to be set first.
// Samples are dropped singly, and a zero then completes a frame that lost only its right half.
void dropSilentTail(Samples& samples) {
    const double floor = amplitude(inaudible);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    while (samples.size() % channels != 0) samples.push_back(0);
}

/// Runs the sound programs in a folder of its own.
class Studio {
public:
    Studio() { fs::create_directories(folder_); }
    // A copy would share the folder, and the first destructor would delete it from under the
    // other.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    Samples synthesize(const std::string& chain) const {
        // Made in mono: sox would give its generators to the channels in turn.
        run(sox() + std::string("-r 44100 -c 1 -n -t f32") + out_ + chain);
        Samples stereo;
        for (float sample : load()) stereo.insert(stereo.end(), channels, sample);
        return stereo;
    }

    Samples perform(const std::string& score) const {
        const fs::path abc = folder_ / "score.abc", midi = folder_ / "score.mid";
        writeFile(abc, score);
        run({"abc2midi", abc, "-o", midi});
        // It ends well whatever it thinks of the score, and a bar of the wrong length would shift a whole part.
        const std::string remarks = readFile(log_);
        if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos) {
            throw std::runtime_error(remarks + score);
        }
        // Reverb and chorus are off, so such colouring is left to the effects chain. The raw float
        // stereo at 44100 is the layout that load expects.
        run(Words{"fluidsynth"} + std::string("-niq -R 0 -C 0 -g 0.4 -r 44100 -T raw -O float -F") + out_ +
            fs::path(soundFont) + midi);
        return load();
    }

    void applyEffects(Samples& samples, const std::string& chain) const {
        // Without a chain the level stays as it is. Otherwise it ends near the headroom, so
        // callers set the peak again afterwards.
        if (chain.empty()) return;
        setPeak(samples, headroom);
        store(samples);
        run(sox() + std::string(rawFormat) + in_ + std::string(rawFormat) + out_ + chain);
        samples = load();
    }

    std::string encode(const Samples& samples) const {
        store(samples);
        run(sox() + std::string(rawFormat) + in_ + std::string("-t vorbis -C 5") + out_);
        return readFile(out_);
    }

private:
    void run(const Words& command) const { runProgram(command, log_); }

    void store(const Samples& samples) const {
        writeFile(in_, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    }

    Samples load() const {
        const std::string bytes = readFile(out_);
        // The division drops trailing bytes that do not make up a whole float.
        Samples samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // Named by thread, so renders on different threads do not meet; one thread must not hold two
    // Studios at once. It is declared before the paths below because they are initialized from it.
    const fs::path folder_ = fs::temp_directory_path() / ("emberwing-sound-" + std::to_string(gettid()));
    const fs::path in_ = folder_ / "in", out_ = folder_ / "out", log_ = folder_ / "log";
};

}  // namespace

std::map<std::string, std::string> splitRecipes(const std::string& json) {
    std::map<std::string, std::string> recipes;
    const Recipe all = Recipe::parse(json);
    for (const auto& [name, recipe] : all.items()) recipes[name] = recipe.dump();
    return recipes;
}

std::string renderSound(const std::string& recipeJson) {
    const Recipe recipe = Recipe::parse(recipeJson);
    const Studio studio;
    Samples mix;
    for (const Recipe& layer : recipe.at("layers")) {
        Samples samples =
            layer.contains("score") ? studio.perform(layer.at("score")) : studio.synthesize(layer.at("sox"));
        studio.applyEffects(samples, layer.value("effects", ""));
        setPeak(samples, layer.at("gain"));
        mixInto(mix, samples, samplesIn(layer.at("at")));
    }
    studio.applyEffects(mix, recipe.at("effects"));

    const bool loops = recipe.contains("loop");
    // Wrapping comes after the effects, so that their tails are carried over too, and before the
    // peak is set, since adding the tail can make the beginning louder.
    if (loops) wrapAround(mix, samplesIn(recipe.at("loop")));
    setPeak(mix, recipe.at("peak"));
    if (!loops) dropSilentTail(mix);
    return studio.encode(mix);
}

}  // namespace ember
