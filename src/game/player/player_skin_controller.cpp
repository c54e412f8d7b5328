/*
 * Dresses the player's renderer and animator in a skin, having looked both up once, on waking or
 * at the first skin, whichever comes first.
 */
#include "game/player/player_skin_controller.hpp"

#include "engine/content/fields.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/utils/log.hpp"

#include <utility>

namespace Quillane::Player {

void PlayerSkinController::Describe(Fields& fields) {
    fields("playerSpriteRenderer", _playerSpriteRenderer);
    fields("playerAnimator", _playerAnimator);
}

void PlayerSkinController::OnSkinApplied(Ref<Core::Skins::SkinDataSO> equippedSkin) {
    if (!equippedSkin) {
        Log::Error("Received null skin data to apply.", this);
        return;
    }
    // Has to come before the animator gets a new controller, because the original one is read from
    // it in there.
    FindParts();
    _playerSpriteRenderer->SetSprite(equippedSkin->SkinSprite);
    _playerAnimator->SetController(equippedSkin->AnimatorController ? equippedSkin->AnimatorController
                                                                    : _originalAnimatorController);
    _inkColor = equippedSkin->InkColor;
    Log::Info(fmt::format("Applied skin: {} to Player.", equippedSkin->SkinID));
}

void PlayerSkinController::FindParts() {
    // An inactive player is given its skin before it wakes.
    if (std::exchange(_hasFoundParts, true)) {
        return;
    }
    // A part that was already set through `Describe` is kept; just a missing one is looked up.
    if (!_playerSpriteRenderer) {
        _playerSpriteRenderer = &Require<Engine::SpriteRenderer>();
    }
    if (!_playerAnimator) {
        _playerAnimator = &Require<Engine::Animator>();
    }
    _originalAnimatorController = _playerAnimator->Controller();
}

} // namespace Quillane::Player
