// Measures the WAV files that the build made from content/sounds.

#include "engine/audio/wave_file.hpp"
#include "platform/share_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

namespace {

using Samples = std::span<const std::int16_t>;

constexpr double FullScale = 32768;

struct Sound {
    int Rate = 0;
    std::vector<std::int16_t> Data;
};

Sound ReadSound(const std::string& name) {
    const Engine::WaveFile file(Platform::ShareFolder() / "sounds" / (name + ".wav"));
    return {file.SampleRate(), file.ReadSamples()};
}

std::map<std::string, Sound> ReadAllSounds() {
    std::map<std::string, Sound> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::ShareFolder() / "content/sounds")) {
        if (entry.path().extension() == ".sound") {
            sounds[entry.path().stem()] = ReadSound(entry.path().stem());
        }
    }
    return sounds;
}

double Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest) / FullScale;
}

/// Root mean square, in decibels from full scale.
double Level(Samples samples) {
    double sum = 0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return 10 * std::log10(sum / static_cast<double>(samples.size()) / (FullScale * FullScale));
}

/// The level of the loudest twentieth of a second, which is how loud a short sound seems.
double LoudestLevel(const Sound& sound) {
    const std::size_t window = sound.Rate / 20;
    double loudest = -100;
    for (std::size_t first = 0; first + window <= sound.Data.size(); first += window) {
        loudest = std::max(loudest, Level(Samples(sound.Data).subspan(first, window)));
    }
    return loudest;
}

TEST(Sounds, NoneClipsOrIsSilentAndEffectsStartAndEndAtRest) {
    const auto sounds = ReadAllSounds();
    ASSERT_FALSE(sounds.empty());
    for (const auto& [name, sound] : sounds) {
        SCOPED_TRACE(name);
        EXPECT_LT(Peak(sound.Data), 0.9);
        EXPECT_GT(LoudestLevel(sound), -30);
        if (name != "Music") {
            EXPECT_LT(Peak(Samples(sound.Data).first(1)), 0.002);
            EXPECT_LT(Peak(Samples(sound.Data).last(4)), 0.002);
        }
    }
}

TEST(Sounds, MusicSitsWellUnderTheEffects) {
    const auto sounds = ReadAllSounds();
    const double music = Level(sounds.at("Music").Data);
    for (const auto& [name, sound] : sounds) {
        if (name != "Music") {
            // Footsteps never stop, so they are only just above it.
            EXPECT_GT(LoudestLevel(sound) - music, name.starts_with("Step") ? 1 : 8) << name;
        }
    }
}

TEST(Sounds, MusicIsLongAndJoinsWithoutAClickOrAGap) {
    const Sound music = ReadSound("Music");
    const Samples samples = music.Data;
    ASSERT_GE(samples.size(), 45U * music.Rate);

    // The step across the join must be like the steps that lead up to it.
    const Samples ending = samples.last(music.Rate / 50);
    int steepest = 0;
    for (std::size_t i = 1; i < ending.size(); ++i) {
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);

    const std::size_t bar = music.Rate * 9 / 5;
    EXPECT_NEAR(Level(samples.first(bar)), Level(samples.last(bar)), 3);
}

} // namespace
