#pragma once

#include "engine/tween/tween.hpp"
#include "game/actions/i_action.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Actions {

/// What all actions share: completing once, and leaving nothing behind when they end.
class LevelAction : public Component, public IAction {
public:
    Engine::Event<>& OnActionComplete() final { return _onActionComplete; }
    void End() final;

protected:
    void Complete();
    /// When `tween` has played through, calls `finish`, if there is one, and completes. The tween ends with the action.
    void CompleteAfter(const Engine::Tween& tween, std::function<void()> finish = nullptr);

    /// Disposed when the action ends.
    SubscriptionList _subscriptions;

private:
    void OnDestroy() final { StopWorking(); }
    void StopWorking();

    Engine::Event<> _onActionComplete;
    Engine::Tween _tween;
    bool _isOver = false;
};

/// An action that does what a record says. The record belongs to the content or to the action's scene.
template <class Settings>
class ActionOf : public LevelAction {
public:
    explicit ActionOf(const Settings& data) : _data(&data) {}

protected:
    Ref<const Settings> _data;
};

} // namespace Quillane::Core::Actions
