#pragma once

#include "engine/input/input_event.hpp"

#include <string>
#include <variant>

namespace Playtest {

/// What a line of a script can ask for; docs/playtest.md says what each means. Times are unscaled seconds.
namespace Steps {

struct Wait {
    double Seconds = 0;
};

struct HoldKey {
    Engine::Key Key;
    bool IsDown = false;
};

struct TapKey {
    Engine::Key Key;
};

struct Click {
    std::string Name;
};

struct Touch {
    int Finger = 0;
    Engine::PointerPhase Phase = Engine::PointerPhase::Down;
    /// In fractions of the screen from its bottom left. A finger that lifts stays where it was.
    Engine::Vec2 Position;
};

struct SetNetwork {
    bool IsOn = false;
};

struct SetFocus {
    bool IsOn = false;
};

struct LoadScene {
    std::string Record;
};

struct UntilScene {
    std::string Record;
};

struct UntilPosition {
    /// 0 for x, 1 for y.
    int Axis = 0;
    bool IsAbove = false;
    double Limit = 0;
    /// Empty for the controlled object.
    std::string Name;
};

struct UntilGrounded {};

struct UntilShown {
    std::string Name;
    bool IsShown = true;
};

struct UntilLog {
    std::string Text;
};

struct Print {
    std::string Name;
};

struct Shot {
    std::string Path;
};

struct Monkey {
    double Seconds = 0;
};

} // namespace Steps

using Action =
    std::variant<Steps::Wait, Steps::HoldKey, Steps::TapKey, Steps::Click, Steps::Touch, Steps::SetNetwork,
                 Steps::SetFocus, Steps::LoadScene, Steps::UntilScene, Steps::UntilPosition, Steps::UntilGrounded,
                 Steps::UntilShown, Steps::UntilLog, Steps::Print, Steps::Shot, Steps::Monkey>;

struct Step {
    /// Where it was written, as in "Level_1.solve:4".
    std::string Place;
    /// The line without its comment.
    std::string Text;
    Action Does;
};

} // namespace Playtest
