/*
 * Carries out script steps by driving the input controls, the scene flow and the game's clock.
 * `HeadlessGame::Play` visits a step's action with a `Performer`, and the matching overload does
 * the work. Steps that wait go through `Run` or `RunUntil`, some run a single frame after their
 * input, and others leave the clock alone. The failures thrown here bear no place in the script;
 * `Play` adds it.
 */
#include "playtest/performer.hpp"

#include "engine/core/time.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "platform/picture/snapshot.hpp"
#include "playtest/controls.hpp"
#include "playtest/errors.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/monkey.hpp"
#include "playtest/objects.hpp"

namespace Playtest {

void Performer::operator()(const Steps::Wait& step) const {
    _game.Run(step.Seconds);
}

void Performer::operator()(const Steps::HoldKey& step) const {
    // No frame runs here, so several `down` steps in a row fall into the same frame, the next one
    // that a later step runs.
    Controls::SetKey(step.Key, step.IsDown);
}

void Performer::operator()(const Steps::TapKey& step) const {
    Controls::SetKey(step.Key, true);
    Controls::SetKey(step.Key, false);
    _game.Frame();
}

void Performer::operator()(const Steps::Click& step) const {
    // A popup counts as shown from the moment it starts to slide in or to grow from nothing.
    constexpr double EntranceSeconds = 1;
    const double giveUp = Engine::Time::UnscaledNow() + EntranceSeconds;
    const Engine::GameObject* object = FindClickable(step.Name);
    // The object is looked up again after each frame, which may have destroyed or replaced it.
    // After a second the click goes ahead even if it is still out of reach.
    while (object && IsOutOfReach(*object) && Engine::Time::UnscaledNow() < giveUp) {
        _game.Frame();
        object = FindClickable(step.Name);
    }
    if (!object) {
        throw StepFailed("no active object has that name");
    }
    if (!ClickOn(*object)) {
        throw StepFailed("it is no widget, and there is no camera to show it");
    }
    _game.Frame();
}

void Performer::operator()(const Steps::Touch& step) const {
    if (step.Phase == Engine::PointerPhase::Up) {
        Controls::Lift(step.Finger);
    } else {
        Controls::Touch(step.Finger, step.Phase, step.Position);
    }
    _game.Frame();
}

void Performer::operator()(const Steps::SetNetwork& step) const {
    Controls::SetOnline(step.IsOn);
}

void Performer::operator()(const Steps::SetFocus& step) const {
    Controls::SetFocus(step.IsOn);
}

void Performer::operator()(const Steps::LoadScene& step) const {
    // The jump waits for any load under way to end. Each of the two waits has its own limit of 30
    // seconds.
    _game.RunUntil(GameWatch::IsSettled);
    GameWatch::JumpTo(step.Record);
    _game.RunUntil([&] { return GameWatch::IsRunning(step.Record); });
}

void Performer::operator()(const Steps::UntilScene& step) const {
    _game.RunUntil([&] { return GameWatch::IsRunning(step.Record) && GameWatch::IsWipeOpen(); });
}

void Performer::operator()(const Steps::UntilPosition& step) const {
    _game.RunUntil([&] {
        // Looked up anew for each check, so an object that does not exist yet only means more
        // waiting.
        const Engine::GameObject* object = step.Name.empty() ? _game.Watch().Controlled() : FindAny(step.Name);
        if (!object) {
            return false;
        }
        const float position = object->GetTransform().Position()[step.Axis];
        return step.IsAbove ? position > step.Limit : position < step.Limit;
    });
}

void Performer::operator()(const Steps::UntilGrounded& /*step*/) const {
    _game.RunUntil([&] { return _game.Watch().IsGrounded(); });
}

void Performer::operator()(const Steps::UntilShown& step) const {
    // `hidden` also holds when no object of that name ever existed.
    _game.RunUntil([&] { return (FindActive(step.Name) != nullptr) == step.IsShown; });
}

void Performer::operator()(const Steps::UntilLog& step) const {
    // Lines logged before this step count too, unless an earlier match went past them. With
    // `KeepsLog` off there is nothing to match, and the wait runs into its time limit.
    _game.RunUntil([&] { return _game.Log().Match(step.Text); });
}

void Performer::operator()(const Steps::Print& step) const {
    const Engine::GameObject* object = FindAny(step.Name);
    if (!object) {
        throw StepFailed("no object has that name");
    }
    if (const auto& print = _game.GetOptions().Print) {
        print("state: " + StateOf(*object));
    }
}

void Performer::operator()(const Steps::Shot& step) const {
    Engine::DrawList picture;
    Engine::DrawFrame(picture);
    Platform::Snapshot(picture).SavePng(step.Path);
}

void Performer::operator()(const Steps::Monkey& step) const {
    PlayAsMonkey(_game, step.Seconds);
}

} // namespace Playtest
