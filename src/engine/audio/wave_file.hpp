#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A WAV file of 16-bit samples, mono or stereo. Only its header is kept in memory.
class WaveFile {
public:
    /// Throws `std::runtime_error`, saying what is wrong, when the file is not of that kind.
    explicit WaveFile(std::string path);

    int Channels() const { return _channels; }
    /// Samples of each channel in a second.
    int SampleRate() const { return _sampleRate; }
    double Seconds() const { return static_cast<double>(_sampleCount) / _channels / _sampleRate; }

    /// The samples of all channels in turn. Throws when the file is no longer whole.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::string _path;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _firstSampleOffset = 0;
    std::size_t _sampleCount = 0;
};

} // namespace Engine
