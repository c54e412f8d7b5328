#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/tween/tween.hpp"

#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

struct TweenState {
    /// A tween inside a sequence, and the second at which it begins there.
    struct Step {
        std::shared_ptr<TweenState> Tween;
        float Begin = 0;
    };

    bool IsOrphaned() const { return !Target.IsAlive(); }
    void Advance(float seconds);
    void Kill();
    /// Shows the moment `time`, from 0 to 1, of one pass.
    void Show(float time, int laps = 0);
    void ShowSteps(float seconds);

    Identity Target;
    float Duration = 0;
    Tween::Apply Apply;
    std::vector<Step> Steps;

    Ease Easing = Ease::OutQuad;
    float Delay = 0;
    int Loops = 1;
    TweenLoopType LoopType = TweenLoopType::Restart;
    bool IsUnscaled = false;
    /// Its value is added to the target's, and is nothing at its end.
    bool IsOffset = false;
    std::function<void()> OnComplete;

    double Elapsed = 0;
    /// For a sequence, the second of a pass that it showed last.
    float ShownSeconds = 0;
    bool IsActive = true;
    bool IsInSequence = false;
    CompletionSource Ended;
};

} // namespace Detail

/// Runs all tweens, reached as `Global<TweenPlayer>()`.
class TweenPlayer {
public:
    void Add(std::shared_ptr<Detail::TweenState> tween);
    static Tween MarkAsOffset(Tween tween);

    /// Once a frame. Tweens that this starts first move in the next.
    void Advance();
    void KillAll(Identity target);
    std::size_t Count() const { return _tweens.size(); }
    /// Those that have ended included.
    std::size_t StartedCount() const { return _startedCount; }

private:
    std::vector<std::shared_ptr<Detail::TweenState>> _tweens;
    std::size_t _startedCount = 0;
};

} // namespace Engine
