#pragma once

#include "engine/core/color.hpp"
#include "game/skins/i_skin_aware.hpp"
#include "game/utils/engine_names.hpp"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Quillane::Player {

/// Dresses the player in the equipped skin.
class PlayerSkinController final : public Component, public ISkinAware {
public:
    void Describe(Fields& fields) override;
    void OnSkinApplied(Ref<Core::Skins::SkinDataSO> equippedSkin) override;

    /// That of the skin it wears; white before it has one.
    Engine::Color InkColor() const { return _inkColor; }

private:
    void Awake() override { FindParts(); }
    void FindParts();

    Ref<Engine::SpriteRenderer> _playerSpriteRenderer;
    Ref<Engine::Animator> _playerAnimator;
    Ref<Engine::AnimatorController> _originalAnimatorController;
    bool _hasFoundParts = false;
    Engine::Color _inkColor;
};

} // namespace Quillane::Player
