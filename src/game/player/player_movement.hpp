#pragma once

#include "game/input/input_reader.hpp"
#include "game/player/bouncing_component.hpp"
#include "game/player/strategies/inverted_platformer_movement.hpp"
#include "game/player/strategies/movement_strategy_decorator.hpp"
#include "game/utils/engine_names.hpp"

#include <memory>
#include <vector>

namespace Quillane::Player {

/// Drives one movement strategy with the player's input, through any decorators that are stacked on it. The strategy
/// may be that of another object, which the player then steers. While this is switched off, nothing is driven.
class PlayerMovement final : public BouncingComponent {
public:
    void Construct(SignalBus& signalBus, Core::Input::InputReader& inputReader, Engine::Resolver& resolver);
    void Describe(Fields& fields) override;

    /// Replaces the base strategy; decorators and a held direction carry over. Ignores a missing one and the present
    /// one.
    void ChangeStrategy(Ref<IMovementStrategy> newStrategy);
    /// The top decorator, or else the base strategy. Missing while there is no base strategy.
    Ref<IMovementStrategy> GetCurrentStrategy() const;

    /// Takes it over and puts it on top.
    void AddDecorator(std::unique_ptr<Strategies::MovementStrategyDecorator> decorator);
    /// Ends it, wherever it is in the stack.
    void RemoveDecorator(Ref<Strategies::MovementStrategyDecorator> decorator);

    /// Warns when the current strategy is not `ISpeedModifiable`, which a decorator never is.
    void ModifyPlayerSpeed(float newSpeed, float duration) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    IMovementStrategy* StrategyOfBody() const override;

    void OnMove(Vec2 input);
    void OnJump() const;
    void OnChangeStrategySignal(const ChangeMovementStrategySignal& signal);
    void OnMoonAttachmentRequested(const ChangeToMoonAttachmentSignal& signal);
    void OnToggleGravity(const ToggleGravitySignal& signal);

    void EnterAsBase(Ref<IMovementStrategy> strategy);
    /// Wraps each decorator round the entry below it.
    void Restack() const;
    void ResendInput() const;

    SignalBus* _signalBus = nullptr;
    Core::Input::InputReader* _inputReader = nullptr;
    Engine::Resolver* _resolver = nullptr;
    SubscriptionList _subscriptions;

    Ref<Component> _defaultStrategyComponent;
    Ref<IMovementStrategy> _defaultStrategy;
    Ref<InvertedPlatformerMovement> _invertedStrategy;

    Ref<IMovementStrategy> _baseStrategy;
    /// From the bottom up.
    std::vector<std::unique_ptr<Strategies::MovementStrategyDecorator>> _decorators;
    /// Before any decorator has bent it.
    Vec2 _lastRawInput{0};
};

} // namespace Quillane::Player
