#pragma once

#include "engine/graphics/animator.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/actions/activatable_object.hpp"
#include "game/skins/i_skin_aware.hpp"

namespace Quillane {

/// An activatable object in the equipped skin's goal look. It also runs its behaviour when the level is completed in
/// some other way than through itself, once at most.
class GoalController : public World::ActivatableObject, public ISkinAware {
public:
    void Describe(Fields& fields) override;
    void OnSkinApplied(Ref<Core::Skins::SkinDataSO> equippedSkin) override;
    void OnCompletingLevel() override { _isLevelOver = true; }

private:
    void OnEnable() override;
    void OnLevelCompleted(const LevelCompletedSignal& signal);

    /// Optional; stands in for the player during the finish, and so wears the skin too.
    Ref<Engine::SpriteRenderer> _playerDouble;

    /// Noted before the first skin replaces it.
    std::optional<Ref<Engine::AnimatorController>> _originalAnimatorController;
    bool _isLevelOver = false;
};

} // namespace Quillane
