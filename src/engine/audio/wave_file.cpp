/*
 * Loads 16-bit WAV sound in two steps. The constructor walks the chunks once, checks the format
 * and notes where the samples lie; ReadSamples opens the file anew and reads them from there. The
 * two share only the path, the offset and the sample count, so the samples take no memory until
 * they are asked for. A read that comes up short throws from ReadInto.
 */
#include "engine/audio/wave_file.hpp"

#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are read as they stand.");

struct ChunkHeader {
    bool Is(std::string_view id) const { return std::string_view(Id.data(), Id.size()) == id; }

    std::array<char, 4> Id;
    std::uint32_t Size;
};

// The members match the file's layout byte for byte, 16 in all without padding, so their order and
// widths must not change.
struct FormatChunk {
    bool IsSupported() const {
        constexpr std::uint16_t PlainSamples = 1;
        return Encoding == PlainSamples && BitsPerSample == 16 && (Channels == 1 || Channels == 2) && SampleRate > 0;
    }

    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::int32_t SampleRate;
    std::uint32_t BytesPerSecond;
    std::uint16_t BytesPerFrame;
    std::uint16_t BitsPerSample;
};

template <class T>
void ReadInto(std::istream& file, T* values, std::size_t count = 1) {
    if (!file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T)))) {
        throw std::runtime_error("the sound file is cut short");
    }
}

} // namespace

WaveFile::WaveFile(std::string path) : _path(std::move(path)) {
    const std::uintmax_t fileSize = std::filesystem::file_size(_path);
    std::ifstream file(_path, std::ios::binary);
    ChunkHeader chunk{};
    ChunkHeader form{};
    ReadInto(file, &chunk);
    ReadInto(file, &form.Id);
    if (!chunk.Is("RIFF") || !form.Is("WAVE")) {
        throw std::runtime_error("it is not a WAV file");
    }

    FormatChunk format{};
    // Ends at the sample chunk or, when there is none, by the throw of ReadInto at the end of the
    // file. The format must come before the samples: otherwise `format` stays zero and IsSupported
    // refuses it.
    for (ReadInto(file, &chunk); !chunk.Is("data"); ReadInto(file, &chunk)) {
        // Chunks are padded to an even length.
        const std::streampos next = file.tellg() + std::streamoff{chunk.Size} + std::streamoff{chunk.Size % 2};
        if (chunk.Is("fmt ")) {
            ReadInto(file, &format);
        }
        file.seekg(next);
    }
    if (!format.IsSupported()) {
        throw std::runtime_error("only 16-bit mono and stereo sound is supported");
    }

    _channels = format.Channels;
    _sampleRate = format.SampleRate;
    _firstSampleOffset = file.tellg();
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, of which 4 are kept.
    _sampleCount = chunk.Size / sizeof(std::int16_t) / _channels * _channels;
    if (_sampleCount == 0 || _firstSampleOffset + chunk.Size > fileSize) {
        throw std::runtime_error("the sound file is empty or cut short");
    }
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    std::ifstream file(_path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(_firstSampleOffset));
    std::vector<std::int16_t> samples(_sampleCount);
    ReadInto(file, samples.data(), samples.size());
    return samples;
}

} // namespace Engine
