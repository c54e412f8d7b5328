#pragma once

namespace Quillane {

/// A movement strategy whose running speed can be changed for a time.
class ISpeedModifiable {
public:
    virtual ~ISpeedModifiable() = default;

    /// Units a second, for `duration` seconds of game time; for 0 or less, until the strategy is left.
    virtual void ModifySpeed(float newSpeed, float duration) = 0;
};

} // namespace Quillane
