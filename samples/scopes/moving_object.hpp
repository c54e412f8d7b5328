/*
 * Repeats a move without end, by waiting for the tween its logic returns and then restoring the
 * position saved at the start.
 */
#pragma once

#include "engine/core/enum_names.hpp"
#include "samples/scopes/example_logger.hpp"
#include "samples/scopes/move_logic.hpp"

namespace Olvar::Ruvelt::Vellor::Example {

enum class MovingObjectType { SineWave, Linear };

// Keep the enum's order and give a new type its name here, since a random type is drawn below the
// number of names.
constexpr auto EnumNames(MovingObjectType) {
    return Engine::Names("SineWave", "Linear");
}

/// Moves as its logic says, jumps back to where it started, and moves again.
class MovingObject final : public Engine::Component {
public:
    void Construct(IMoveLogic& moveLogic, ILogger& logger) {
        _moveLogic = &moveLogic;
        _logger = &logger;
    }
    void InitMoveLogic(IMoveLogic& moveLogic) { _moveLogic = &moveLogic; }

private:
    void Start() override {
        _originalPosition = GetTransform().Position();
        Move();
    }

    Engine::Task Move() {
        for (;;) {
            // The logic is looked up anew each round, so one swapped in midway takes over with the
            // next move.
            co_await _moveLogic->Move(GetTransform());
            GetTransform().SetPosition(_originalPosition);
        }
    }

    IMoveLogic* _moveLogic = nullptr;
    ILogger* _logger = nullptr;
    Engine::Vec3 _originalPosition;
};

} // namespace Olvar::Ruvelt::Vellor::Example
