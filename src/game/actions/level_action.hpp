#pragma once

#include "engine/tween/tween.hpp"
#include "game/actions/action.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Actions {

/// What all actions share: completing once, and leaving nothing behind when they end.
class LevelAction : public Component, public IAction {
public:
    Engine::Event<>& OnActionComplete() final { return _onActionComplete; }
    void End() final;

protected:
    void Complete();

    /// These end with the action.
    Engine::Tween _tween;
    Engine::SubscriptionList _subscriptions;

private:
    void OnDestroy() final { StopWorking(); }
    void StopWorking();

    Engine::Event<> _onActionComplete;
    bool _isOver = false;
};

/// An action that does what a record says. The record belongs to the content or to the action's scene.
template <class Record>
class ActionOf : public LevelAction {
public:
    explicit ActionOf(const Record& data) : _data(&data) {}

protected:
    Ref<const Record> _data;
};

} // namespace Quillane::Core::Actions
