#pragma once

#include "engine/services/device.hpp"

namespace Platform {

/// Plays haptic presets on every game pad that can rumble. Pads are first looked for when a preset is first played.
class Rumble {
public:
    Rumble() = default;
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

    void Play(Engine::HapticPreset preset);

private:
    enum class State { Untried, Ready, Unavailable };

    State _state = State::Untried;
};

} // namespace Platform
