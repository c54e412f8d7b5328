/*
 * Builds a sine of amplitude 16384 at 0.125 radians a sample, about 439 Hz at 22050 samples a
 * second, and encodes it as WAV.
 */
#include "support/tone.hpp"

#include "synth/wav.hpp"

#include <cmath>
#include <vector>

namespace Testing {

std::string ToneWav(double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * ToneSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(16384 * std::sin(0.125 * static_cast<double>(i)));
    }
    return Synth::EncodeWav(samples, ToneSampleRate);
}

} // namespace Testing
