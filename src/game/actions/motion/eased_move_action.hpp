#pragma once

#include "engine/tween/tween.hpp"
#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Data {

/// Tweens the owner from where it is along a whole path. It completes after the last pass, if there is one.
class EasedMoveActionDataSO : public BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    std::string PathID;
    /// Seconds for one pass.
    float Duration = 2;
    Engine::Ease EaseType = Engine::Ease::Linear;
    /// Passes; -1 is endless.
    int Loops = Engine::Tween::Endless;
    Engine::TweenLoopType LoopType = Engine::TweenLoopType::Yoyo;
};

} // namespace Quillane::Core::Actions::Data
