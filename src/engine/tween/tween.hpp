#pragma once

#include "engine/async/task.hpp"
#include "engine/core/tracked.hpp"
#include "engine/tween/ease.hpp"

#include <functional>
#include <memory>

namespace Engine {

namespace Detail {

struct TweenState;
} // namespace Detail

enum class TweenLoopType {
    /// Each pass starts from the beginning.
    Restart,
    /// Every other pass runs backwards.
    Yoyo,
    /// Each pass starts where the last one ended.
    Incremental,
};

constexpr auto EnumNames(TweenLoopType) {
    return Names("Restart", "Yoyo", "Incremental");
}

/// A handle on a change that takes time; tweens.hpp starts them. Copies share it, and dropping it stops nothing.
///
/// It ends with its target, and never cancels another. It takes its starting value when it first moves, eases with
/// `OutQuad`, and runs once on game time, unless it is set otherwise right away. Awaiting it resumes when it has
/// completed or been killed.
class Tween {
public:
    /// Sets the tweened value. `laps` counts the finished passes of an incremental loop, and is 0 otherwise.
    using Apply = std::function<void(float progress, int laps)>;

    static constexpr int Endless = -1;

    /// A tween that is over.
    Tween() = default;
    /// `apply` is called only while `target` lives, and so may hold it by reference.
    Tween(const Tracked& target, float seconds, Apply apply);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, TweenLoopType type = TweenLoopType::Restart) const;
    /// Has it run also while game time stands still.
    Tween SetUnscaled() const;
    /// Called after the last pass, and not when it is killed. Its target lives at that moment.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops it where it is. A shake or a punch takes its offset back.
    void Kill() const;

    Task operator co_await() const;

protected:
    friend class Sequence;
    friend class TweenPlayer;

    std::shared_ptr<Detail::TweenState> _state;
};

/// Tweens and pauses that play one after another, as one tween with linear timing.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// Takes over a tween that has just been made, for a single pass.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
};

} // namespace Engine
