#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Synth {

/// The bytes of a 16-bit mono WAV file that plays `rate` samples a second.
std::string EncodeWav(std::span<const std::int16_t> samples, int rate);

} // namespace Synth
