/*
 * Maps each kind of script step to the code that plays it, as a visitor for the `Action` variant.
 */
#pragma once

#include "playtest/step.hpp"

namespace Playtest {

class HeadlessGame;

/// Carries out one step of any kind, and throws when it fails.
class Performer {
public:
    explicit Performer(HeadlessGame& game) : _game(game) {}

    // `std::visit` in `HeadlessGame::Play` needs an overload for every alternative of `Action`, so
    // a new kind of step must get one here.
    void operator()(const Steps::Wait& step) const;
    void operator()(const Steps::HoldKey& step) const;
    void operator()(const Steps::TapKey& step) const;
    void operator()(const Steps::Click& step) const;
    void operator()(const Steps::Touch& step) const;
    void operator()(const Steps::SetNetwork& step) const;
    void operator()(const Steps::SetFocus& step) const;
    void operator()(const Steps::LoadScene& step) const;
    void operator()(const Steps::UntilScene& step) const;
    void operator()(const Steps::UntilPosition& step) const;
    void operator()(const Steps::UntilGrounded& step) const;
    void operator()(const Steps::UntilShown& step) const;
    void operator()(const Steps::UntilLog& step) const;
    void operator()(const Steps::Print& step) const;
    void operator()(const Steps::Shot& step) const;
    void operator()(const Steps::Monkey& step) const;

private:
    // Not owned; it must outlive the performer.
    HeadlessGame& _game;
};

} // namespace Playtest
