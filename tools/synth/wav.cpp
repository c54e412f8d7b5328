/*
 * Builds the whole file in memory: a header of 44 bytes, then the samples, each number low byte
 * first.
 */
#include "synth/wav.hpp"

namespace Synth {

std::string EncodeWav(std::span<const std::int16_t> samples, int rate) {
    constexpr std::size_t SampleBytes = sizeof(std::int16_t);
    std::string bytes;
    // 44100 in 4 bytes, for example, is 44 AC 00 00 in hexadecimal.
    const auto put = [&bytes](std::size_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            bytes.push_back(static_cast<char>(value >> (8 * i)));
        }
    };
    bytes += "RIFF";
    // Counts what follows this field: 36 more header bytes and the samples, so 1000 samples give
    // 2036.
    put(36 + samples.size_bytes(), 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The size of the format chunk.
    put(1, 2);  // Uncompressed.
    put(1, 2);  // One channel.
    put(rate, 4);
    put(rate * SampleBytes, 4);
    put(SampleBytes, 2);
    put(8 * SampleBytes, 2);
    bytes += "data";
    put(samples.size_bytes(), 4);
    for (const std::int16_t sample : samples) {
        put(static_cast<std::uint16_t>(sample), SampleBytes);
    }
    return bytes;
}

} // namespace Synth
