/*
 * Turns a haptic preset into two motor strengths and a duration, and sends them to each pad that
 * SDL lists. The joystick subsystem is started by the first `Play`, and `_state` keeps the
 * outcome, so a failed start is not repeated and the destructor stops only what was started.
 */
#include "platform/desktop/rumble.hpp"

#include <SDL.h>

namespace Platform {
namespace {

/// The strength of the heavy and of the light motor, from 0 to 1.
struct Pulse {
    float Heavy = 0;
    float Light = 0;
    Uint32 Milliseconds = 0;
};

Pulse PulseOf(Engine::HapticPreset preset) {
    switch (preset) {
    case Engine::HapticPreset::LightImpact:
        return {.Heavy = 0, .Light = 0.4F, .Milliseconds = 40};
    case Engine::HapticPreset::MediumImpact:
        return {.Heavy = 0.45F, .Light = 0.45F, .Milliseconds = 80};
    case Engine::HapticPreset::Success:
        return {.Heavy = 0.2F, .Light = 0.8F, .Milliseconds = 220};
    }
    // Any other preset gives zero strength, which stops a rumble still running.
    return {};
}

} // namespace

Rumble::~Rumble() {
    if (_state == State::Ready) {
        // This also closes the pads.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

void Rumble::Play(Engine::HapticPreset preset) {
    if (_state == State::Untried) {
        _state = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0 ? State::Ready : State::Unavailable;
    }
    const Pulse pulse = PulseOf(preset);
    for (int index = 0; _state == State::Ready && index < SDL_NumJoysticks(); ++index) {
        // `SDL_JoystickOpen` counts its openings, so a pad opened by an earlier call is looked up
        // and used again.
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!pad) {
            pad = SDL_JoystickOpen(index);
        }
        if (pad) {
            SDL_JoystickRumble(pad, static_cast<Uint16>(pulse.Heavy * SDL_MAX_UINT16),
                               static_cast<Uint16>(pulse.Light * SDL_MAX_UINT16), pulse.Milliseconds);
        }
    }
}

} // namespace Platform
