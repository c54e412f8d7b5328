#pragma once

#include <stdexcept>

namespace Playtest {

/// An option, a script or the content is wrong, so the run says nothing about the game.
class BadInput : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The game did not do what a step expects.
class StepFailed : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace Playtest
