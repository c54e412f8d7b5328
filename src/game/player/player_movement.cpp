/*
 * Routes the player's input and the frame and physics updates to one current movement strategy.
 * That is the base strategy, or the outermost of the decorators stacked on it. Signals swap the
 * base; the decorators stay and are wrapped around the new one. Each change of base or stack goes
 * through `Restack` and `ResendInput`, so the links match the list and the new top knows which
 * direction is held. Disabling exits the strategy but keeps it as the base, for `OnEnable` to
 * enter again.
 */
#include "game/player/player_movement.hpp"

#include "engine/content/fields.hpp"
#include "game/player/strategies/moon_attachment_movement.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Player {
namespace {

// `typeid` on a reference to a polymorphic type names the object's real class, not the interface.
std::string TypeNameOf(const IMovementStrategy& strategy) {
    return Engine::SimpleName(typeid(strategy));
}

} // namespace

void PlayerMovement::Construct(SignalBus& signalBus, Core::Input::InputReader& inputReader,
                               Engine::Resolver& resolver) {
    _signalBus = &signalBus;
    _inputReader = &inputReader;
    _resolver = &resolver;
}

void PlayerMovement::Describe(Fields& fields) {
    fields("defaultStrategyComponent", _defaultStrategyComponent);
    fields("invertedStrategy", _invertedStrategy);
}

// Ignores null, the present base and the present outermost decorator; taking that decorator as a
// base would make it wrap itself. Otherwise the old top exits while it is still linked to the old
// base, and then the new base is entered.
void PlayerMovement::ChangeStrategy(Ref<IMovementStrategy> newStrategy) {
    if (!newStrategy || newStrategy == _baseStrategy || newStrategy == GetCurrentStrategy()) {
        return;
    }
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->Exit();
    }
    EnterAsBase(newStrategy);
    Engine::Log::Info(fmt::format("Changed movement strategy to: {}", TypeNameOf(*newStrategy)));
}

// Without a base the result is null even if decorators are waiting, so callers need a single
// check.
Ref<IMovementStrategy> PlayerMovement::GetCurrentStrategy() const {
    return _baseStrategy && !_decorators.empty() ? _decorators.back().get() : _baseStrategy;
}

// Takes ownership. The latest decorator becomes the outermost and receives calls first. `Enter` is
// not called on it here, but it is sent the held input.
void PlayerMovement::AddDecorator(std::unique_ptr<Strategies::MovementStrategyDecorator> decorator) {
    _decorators.push_back(std::move(decorator));
    Restack();
    ResendInput();
}

// Erasing destroys the decorator, so the caller's reference is no longer usable. With two on the
// base, removing the first makes `Restack` wrap the second directly around the base.
void PlayerMovement::RemoveDecorator(Ref<Strategies::MovementStrategyDecorator> decorator) {
    std::erase_if(_decorators, [removed = decorator.Get()](const auto& entry) { return entry.get() == removed; });
    Restack();
    ResendInput();
}

// Asks the outermost strategy alone. One that cannot change speed gets a warning; having no
// strategy at all passes silently.
void PlayerMovement::ModifyPlayerSpeed(float newSpeed, float duration) const {
    const Ref<IMovementStrategy> current = GetCurrentStrategy();
    if (const Ref<ISpeedModifiable> modifiable = current.As<ISpeedModifiable>()) {
        modifiable->ModifySpeed(newSpeed, duration);
    } else if (current) {
        Engine::Log::Warning(
            fmt::format("Current strategy '{}' does not support speed modification.", TypeNameOf(*current)));
    }
}

void PlayerMovement::Awake() {
    BouncingComponent::Awake();
    _defaultStrategy = _defaultStrategyComponent.As<IMovementStrategy>();
    if (!_defaultStrategy) {
        Log::Error("Default Movement Strategy chưa được gán hoặc không hợp lệ trên PlayerMovement!", this);
    }
}

void PlayerMovement::OnEnable() {
    _subscriptions.Add(_inputReader->MoveEvent.Add({this, &PlayerMovement::OnMove}));
    _subscriptions.Add(_inputReader->JumpEvent.Add({this, &PlayerMovement::OnJump}));
    _subscriptions.Add(
        _signalBus->Subscribe<ChangeMovementStrategySignal>({this, &PlayerMovement::OnChangeStrategySignal}));
    _subscriptions.Add(_signalBus->Subscribe<BounceRequestedSignal>({this, &PlayerMovement::OnBounceRequested}));
    _subscriptions.Add(
        _signalBus->Subscribe<ChangeToMoonAttachmentSignal>({this, &PlayerMovement::OnMoonAttachmentRequested}));
    _subscriptions.Add(_signalBus->Subscribe<ToggleGravitySignal>({this, &PlayerMovement::OnToggleGravity}));

    // Switching off left the strategy, and for a moon there is no way back.
    if (_baseStrategy) {
        const auto moon = _baseStrategy.As<Strategies::MoonAttachmentMovement>();
        // A moon strategy that is no longer attached cannot be resumed, so the default takes its
        // place; any other base is entered again.
        EnterAsBase(moon && !moon->IsAttached() ? _defaultStrategy : _baseStrategy);
    }
}

void PlayerMovement::Start() {
    // The spawn may have been announced first, and have chosen the strategy already.
    if (!_baseStrategy) {
        EnterAsBase(_defaultStrategy);
    }
}

void PlayerMovement::OnDisable() {
    _subscriptions.Dispose();
    // It will not hear the key come up.
    _lastRawInput = Vec2(0);
    // The zero input is sent before `Exit`, while the strategy can still act on it, and it is also
    // what `OnEnable` will resend.
    ResendInput();
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->Exit();
    }
}

void PlayerMovement::Update() {
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->HandleUpdate();
    }
}

void PlayerMovement::FixedUpdate() {
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->HandlePhysicsUpdate();
    }
}

// The base may belong to another object that the player is steering. Comparing owners then gives
// null, so a bounce of this body neither pushes that strategy nor takes its gravity.
IMovementStrategy* PlayerMovement::StrategyOfBody() const {
    const Ref<Component> component = _baseStrategy.As<Component>();
    return component && &component->Object() == &Object() ? _baseStrategy.Get() : nullptr;
}

void PlayerMovement::OnMove(Vec2 input) {
    _lastRawInput = input;
    ResendInput();
}

void PlayerMovement::OnJump() const {
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->PerformJump();
    }
}

void PlayerMovement::OnChangeStrategySignal(const ChangeMovementStrategySignal& signal) {
    ChangeStrategy(signal.NewStrategy);
}

void PlayerMovement::OnMoonAttachmentRequested(const ChangeToMoonAttachmentSignal& signal) {
    if (!signal.MoonPlatformTransform) {
        return;
    }
    auto& moon = Object().GetOrAddComponent<Strategies::MoonAttachmentMovement>();
    moon.Inject(*_resolver);
    // Attached before the change, so that `Enter` finds the platform in place. If the moon
    // strategy is already the base, `ChangeStrategy` returns at once and this call alone moves it
    // to the new platform.
    moon.Attach(*signal.MoonPlatformTransform);
    ChangeStrategy(&moon);
}

void PlayerMovement::OnToggleGravity(const ToggleGravitySignal& /*signal*/) {
    const Ref<IMovementStrategy> inverted = _invertedStrategy;
    // From the inverted strategy back to the default, and from any other base to the inverted one.
    // If the chosen one is missing, `ChangeStrategy` ignores it.
    ChangeStrategy(_baseStrategy == inverted ? _defaultStrategy : inverted);
}

void PlayerMovement::EnterAsBase(Ref<IMovementStrategy> strategy) {
    _baseStrategy = strategy;
    // Before `Enter`, because the call goes to the outermost decorator, which would otherwise
    // still lead to the old base.
    Restack();
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        current->Enter();
    }
    ResendInput();
}

// Relinks from the inside out in list order: the first decorator wraps the base, the second wraps
// the first. The last one wrapped is what `GetCurrentStrategy` returns.
void PlayerMovement::Restack() const {
    Ref<IMovementStrategy> below = _baseStrategy;
    for (const auto& decorator : _decorators) {
        decorator->Wrap(below);
        below = decorator.get();
    }
}

void PlayerMovement::ResendInput() const {
    if (const Ref<IMovementStrategy> current = GetCurrentStrategy()) {
        // Sends the input as the reader gave it, so a decorator that alters it starts from the raw
        // value and not from an altered one.
        current->SetMoveInput(_lastRawInput);
    }
}

} // namespace Quillane::Player
