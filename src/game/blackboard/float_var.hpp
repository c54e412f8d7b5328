#pragma once

#include "game/blackboard/blackboard.hpp"

namespace Quillane::Core {

/// A number in a record that an object's blackboard may replace.
struct FloatVar {
    /// `blackboard` may be null.
    float GetValue(const Blackboard* blackboard) const {
        return UseBlackboard ? ValueOr(blackboard, BlackboardKey, LocalValue) : LocalValue;
    }

    float LocalValue = 0;
    bool UseBlackboard = false;
    Ref<BlackboardKeySO> BlackboardKey;
};

/// Written as a plain number, or as `{blackboardKey: Speed, localValue: 2}`. Naming a key turns `useBlackboard` on
/// unless that is written too.
void Read(const Engine::Field& field, FloatVar& value);

} // namespace Quillane::Core
