/*
 * Runs a one-time pickup. Awake hides a box that is already spent, and otherwise the first touch
 * starts Open, which plays the animation, waits and then collects the reward. Collecting notes the
 * box in the game state and asks for the popup by signal, with the skin as payload; nothing here
 * unlocks the skin.
 */
#include "game/world/gift_box.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tweens.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <utility>

namespace Quillane::World {

void GiftBox::Construct(Core::StateManagement::IGameStateService& gameStateService,
                        Core::PopupManagement::UIPopupRegistrySO* popupRegistry) {
    _gameStateService = &gameStateService;
    _popupRegistry = popupRegistry;
}

void GiftBox::Describe(Fields& fields) {
    fields("giftBoxID", _giftBoxID);
    fields("skinReward", _skinReward);
    fields("maxScaleAmount", _maxScaleAmount);
    fields("growDuration", _growDuration);
    fields("shrinkDuration", _shrinkDuration);
    fields("delayBeforePopup", _delayBeforePopup);
}

void GiftBox::Awake() {
    // The base call makes the collider a trigger, without which no entry would be reported.
    PlayerZone::Awake();
    if (_giftBoxID.empty()) {
        const std::string position = Log::TextOf(GetTransform().Position());
        Log::Error(fmt::format("GiftBox tại vị trí {} chưa được gán ID.", position), this);
    }
    // The empty id is tested first, so the game state is never asked about it here.
    if (_giftBoxID.empty() || IsSpent()) {
        Object().SetActive(false);
    }
}

void GiftBox::OnPlayerEnter(GameObject& /*player*/) {
    // The flag is set before anything else, so a second entry cannot start a second opening.
    if (!std::exchange(_isCollected, true)) {
        Require<Engine::Collider>().SetEnabled(false);
        Open();
    }
}

bool GiftBox::IsSpent() const {
    // Owning the skin by any route is enough, even if this box was never touched.
    return _gameStateService->IsGiftBoxOpened(_giftBoxID) ||
           (_skinReward && _gameStateService->UnlockedSkins().contains(_skinReward->SkinID));
}

Task GiftBox::Open() {
    Transform& transform = GetTransform();
    // Noted before the first tween, since the scale is zero by the end of the second. With the
    // default values the popup follows the touch after 0.2 + 0.3 + 0.25 = 0.75 seconds at normal
    // game speed.
    const Vec3 originalScale = transform.LocalScale();
    co_await Engine::Tweens::Scale(transform, originalScale * _maxScaleAmount, _growDuration)
        .SetEase(Engine::Ease::OutQuad);
    co_await Engine::Tweens::Scale(transform, Vec3(0), _shrinkDuration).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForUnscaledSeconds(_delayBeforePopup);
    CollectReward();
    Object().SetActive(false);
    // Restored only once the object is inactive, or the box would flash up at full size.
    transform.SetLocalScale(originalScale);
}

void GiftBox::CollectReward() const {
    if (!_skinReward) {
        return;
    }
    _gameStateService->MarkGiftBoxAsOpened(_giftBoxID);
    if (!_popupRegistry || !_popupRegistry->GiftboxPopupRequest) {
        Log::Error("GiftboxPopupRequest chưa được gán trong UIPopupRegistrySO!", this);
        return;
    }
    _signalBus->Fire(ShowPopupSignal{.PopupData = _popupRegistry->GiftboxPopupRequest, .Payload = _skinReward});
}

} // namespace Quillane::World
