#pragma once

#include <string>

namespace Testing {

inline constexpr int ToneSampleRate = 22050;

/// The bytes of a WAV file that holds a steady tone at half of full scale.
std::string ToneWav(double seconds);

} // namespace Testing
