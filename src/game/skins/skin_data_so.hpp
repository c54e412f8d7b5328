#pragma once

#include "engine/content/asset.hpp"
#include "engine/core/color.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Engine {
class AnimatorController;
class Sprite;
} // namespace Engine

namespace Quillane::Core::Skins {

/// One look of the player, and of the goal that goes with it.
class SkinDataSO : public Record {
public:
    void Describe(Fields& fields) override;

    std::string SkinID;
    /// Standing.
    Engine::Asset<Engine::Sprite> SkinSprite;
    Engine::Asset<Engine::Sprite> JumpSprite;
    Engine::Asset<Engine::Sprite> DieSprite;
    /// The colour of the drops into which the player bursts.
    Engine::Color InkColor;
    std::string Description;
    bool IsUnlockedByDefault = false;
    Ref<Engine::AnimatorController> AnimatorController;
    Engine::Asset<Engine::Sprite> GoalSprite;
    Ref<Engine::AnimatorController> GoalAnimatorController;
};

} // namespace Quillane::Core::Skins
