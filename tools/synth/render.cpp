#include "synth/render.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

using Signal = std::vector<float>;

constexpr double Pi = std::numbers::pi;
/// Pitch is worked out once for this many samples, which keeps trigonometry out of the inner loops.
constexpr std::size_t BlockSize = 32;
/// The seconds in which reverberation falls by 60 dB.
constexpr double RoomSeconds = 1.2;

std::size_t SampleCount(double seconds, int rate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

double PitchAt(const Voice& voice, const Note& note, double time) {
    const double glide = std::pow(note.To / note.From, std::min(time / note.Length, 1.0));
    return note.From * glide * std::exp2(voice.Vibrato / 12 * std::sin(2 * Pi * voice.VibratoRate * time));
}

/// What the first partial's level is multiplied by from one sample to the next.
double DecayPerSample(const Voice& voice, int rate) {
    return voice.Decay > 0 ? std::exp(-1 / (voice.Decay * rate)) : 1;
}

/// Adds the partial at `multiple` times the pitch, as a point that turns about the origin and spirals inwards.
void AddPartial(Signal& signal, const Voice& voice, const Note& note, int multiple, int rate) {
    const double decay = std::pow(DecayPerSample(voice, rate), multiple);
    double x = voice.Partials[multiple - 1];
    double y = 0;
    for (std::size_t first = 0; first < signal.size() && std::hypot(x, y) > 1e-4; first += BlockSize) {
        const double angle = 2 * Pi * multiple * PitchAt(voice, note, static_cast<double>(first) / rate) / rate;
        if (angle >= Pi) {
            continue; // Above half the rate it would fold back as a wrong note.
        }
        const double cosine = decay * std::cos(angle);
        const double sine = decay * std::sin(angle);
        for (std::size_t i = first, end = std::min(first + BlockSize, signal.size()); i < end; ++i) {
            signal[i] += static_cast<float>(y);
            const double turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

/// Adds white noise through a state-variable band-pass filter that follows the pitch.
void AddNoise(Signal& signal, const Voice& voice, const Note& note, int rate) {
    std::minstd_rand random(static_cast<unsigned>(note.From + note.Start * rate));
    const double decay = DecayPerSample(voice, rate);
    double level = 1;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double share = PitchAt(voice, note, static_cast<double>(i) / rate) / rate;
        const double tuning = std::tan(Pi * std::min(share, 0.45));
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + voice.Noise));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // A low or narrow band lets less through; making up for that gives `gain` one meaning at every pitch.
        signal[i] += static_cast<float>(level * band * std::sqrt(voice.Noise / tuning));
        level *= decay;
    }
}

Signal RenderNote(const Voice& voice, const Note& note, int rate) {
    Signal signal(SampleCount(note.Length + voice.Release, rate));
    if (voice.Noise > 0) {
        AddNoise(signal, voice, note, rate);
    } else {
        for (int multiple = 1; multiple <= std::ssize(voice.Partials); ++multiple) {
            AddPartial(signal, voice, note, multiple, rate);
        }
    }
    const double attackStep = 1 / (voice.Attack * rate);
    const double releaseStep = 1 / (voice.Release * rate);
    for (std::size_t i = 0, count = signal.size(); i < count; ++i) {
        const double rise = std::min(static_cast<double>(i) * attackStep, 1.0);
        const double fall = std::min(static_cast<double>(count - 1 - i) * releaseStep, 1.0);
        signal[i] *= static_cast<float>(voice.Gain * rise * fall * fall);
    }
    return signal;
}

Signal MixNotes(const Recipe& recipe) {
    Signal mix(SampleCount(recipe.Length, recipe.Rate));
    for (const Note& note : recipe.Notes) {
        const Signal signal = RenderNote(recipe.Voices[note.VoiceIndex], note, recipe.Rate);
        const std::size_t start = SampleCount(note.Start, recipe.Rate);
        mix.resize(std::max(mix.size(), start + signal.size()));
        for (std::size_t i = 0; i < signal.size(); ++i) {
            mix[start + i] += signal[i];
        }
    }
    return mix;
}

/// Adds echoes that dull as they repeat, at delays that share no beat and so blur into a room.
void AddRoom(Signal& mix, double level, int rate) {
    mix.resize(mix.size() + SampleCount(RoomSeconds, rate));
    const Signal dry = mix;
    for (const double seconds : {0.0313, 0.0419, 0.0533, 0.0677, 0.0797, 0.0971}) {
        Signal delayLine(SampleCount(seconds, rate));
        const double feedback = std::pow(0.001, seconds / RoomSeconds);
        double dulled = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            float& delayed = delayLine[i % delayLine.size()];
            dulled += 0.6 * (delayed - dulled);
            mix[i] += static_cast<float>(dulled * level / 3);
            delayed = static_cast<float>(dry[i] + dulled * feedback);
        }
    }
}

/// Lays what rings on past the loop's end over its beginning, where it will be heard when the loop comes round.
void WrapTail(Signal& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) {
        mix[i % length] += mix[i];
    }
    mix.resize(length);
}

std::vector<std::int16_t> ScaleToPeak(const Signal& mix, double peak) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double loudest = std::max(-lowest, highest);
    if (loudest == 0) {
        throw std::runtime_error("the sound is silent");
    }
    const double scale = peak * INT16_MAX / loudest;
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [scale](float value) { return static_cast<std::int16_t>(std::lround(value * scale)); });
    return samples;
}

} // namespace

std::vector<std::int16_t> Render(const Recipe& recipe) {
    Signal mix = MixNotes(recipe);
    if (recipe.Room > 0) {
        AddRoom(mix, recipe.Room, recipe.Rate);
    }
    if (recipe.Loops) {
        WrapTail(mix, SampleCount(recipe.Length, recipe.Rate));
    }
    return ScaleToPeak(mix, recipe.Peak);
}

} // namespace Synth
