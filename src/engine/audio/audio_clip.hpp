#pragma once

#include "engine/audio/wave_file.hpp"
#include "engine/content/asset.hpp"
#include "engine/core/tracked.hpp"

#include <string>
#include <string_view>

namespace Engine {

/// A sound, held as an `Asset<AudioClip>`. Its samples stay on disk until a sound device asks for them.
class AudioClip final : public Named {
public:
    static constexpr std::string_view Extension = ".wav";

    /// Throws a `ContentError` when the file is not one that can be played.
    explicit AudioClip(const ContentFile& file);

    const std::string& Name() const override { return _name; }
    /// Its length at pitch 1.
    double Seconds() const { return _file.Seconds(); }
    const WaveFile& File() const { return _file; }

private:
    std::string _name;
    WaveFile _file;
};

} // namespace Engine
