/*
 * Opens a clip's wave file, turning a runtime error on the way into a `ContentError` that starts
 * with the path.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/content/node.hpp"

namespace Engine {
namespace {

WaveFile Open(const std::string& path) {
    try {
        return WaveFile(path);
    } catch (const std::runtime_error& failure) {
        throw ContentError(path + ": " + failure.what());
    }
}

} // namespace

AudioClip::AudioClip(const ContentFile& file) : _name(file.Name), _file(Open(file.Path)) {}

} // namespace Engine
