#pragma once

#include "engine/core/enum_names.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane::Player {
class IMovementStrategy;
} // namespace Quillane::Player

namespace Quillane::Core::Audio {
class SoundDataSO;
} // namespace Quillane::Core::Audio

namespace Quillane::Core::PopupManagement {
class BasePopup;
class PopupRequestSO;
} // namespace Quillane::Core::PopupManagement

/// All that travels on the game's signal bus. A signal owns nothing that it points to, and its times are seconds.
namespace Quillane::Core::Signals::Definitions {

enum class ScaleMode { Horizontal, Vertical, All };

constexpr auto EnumNames(ScaleMode) {
    return Engine::Names("Horizontal", "Vertical", "All");
}

/// Runs the current behaviour of the activatable object with this id.
struct ActivateObjectSignal {
    std::string TargetObjectID;
};

/// An object's behaviour has finished.
struct BehaviorExecutionCompleteSignal {
    std::string CompletedObjectID;
};

/// Throws the target into the air, as a jump pad does.
struct BounceRequestedSignal {
    Ref<GameObject> Target;
    float JumpHeight = 0;
    float GravityScaleOverride = 0;
    float Duration = 0;
    Vec2 JumpDirection{0};
};

struct CameraShakeSignal {
    float Intensity = 0;
    float Duration = 0;
};

/// Makes this the player's base strategy.
struct ChangeMovementStrategySignal {
    Ref<Player::IMovementStrategy> NewStrategy;
};

/// Switches an activatable object to another of its behaviours.
struct ChangePlatformBehaviorSignal {
    std::string TargetObjectID;
    int NewBehaviorIndex = 0;
};

struct ChangeScaleSignal {
    std::string TargetObjectID;
    Vec3 NewScale{0};
    ScaleMode Mode = ScaleMode::Horizontal;
    /// How long it takes to reach the new scale.
    float TweenDuration = 0;
    /// How long the new scale holds; 0 is for good.
    float HoldDuration = 0;
};

/// Changes the player's speed for a while.
struct ChangeSpeedSignal {
    float NewSpeed = 0;
    float Duration = 0;
};

/// Attaches the player to this moon.
struct ChangeToMoonAttachmentSignal {
    Ref<Transform> MoonPlatformTransform;
};

/// A popup has closed.
struct ClosePopupSignal {
    Ref<PopupManagement::BasePopup> PopupToClose;
    /// The request that had opened it.
    Ref<PopupManagement::PopupRequestSO> PopupData;
};

/// The number of deaths since the level was entered has changed.
struct ConsecutiveDeathsUpdatedSignal {
    int Count = 0;
};

/// Control has passed to this object.
struct ControlSwappedSignal {
    Ref<Transform> NewTargetTransform;
};

struct LevelCompletedSignal {
    /// Set when the level was skipped.
    bool IsAdFlowSuppressed = false;
    /// The goal that was reached; empty when there was none.
    std::string GoalID;
};

struct MainMenuReadySignal {};

struct PauseRequestedSignal {};

/// Swaps left and right for a while.
struct PlayerControlRevertedSignal {
    float Duration = 0;
};

/// The death animation of the player, or of a controlled object, has finished.
struct PlayerDeathSequenceCompletedSignal {};

struct PlayerKilledSignal {
    Ref<GameObject> KilledObject;
    /// One of `GameConstants::DeathReasons`, or empty.
    std::string Reason;
};

/// The player's object has started.
struct PlayerSpawnedSignal {
    Ref<Transform> PlayerTransform;
};

struct PlaySoundSignal {
    Ref<Audio::SoundDataSO> SoundToPlay;
};

/// Reloads the level after a death.
struct RequestRespawnSignal {};

/// Passes control to this object.
struct RequestSwapControlSignal {
    Ref<GameObject> Target;
};

struct ShowPopupSignal {
    Ref<PopupManagement::PopupRequestSO> PopupData;
    /// Handed to the popup: the skin of a gift box or a reward, else missing.
    Ref<Record> Payload;
};

/// Another skin has been equipped.
struct SkinChangedSignal {};

/// Darkens or lights the level.
struct ToggleDarknessSignal {
    bool IsEnabled = false;
    float FadeDuration = 0;
    float RevertAfterSeconds = 0;
    bool Loop = false;
};

struct ToggleGravitySignal {};

} // namespace Quillane::Core::Signals::Definitions

// Every corner of the game speaks in signals, so their short names hold throughout it.
namespace Quillane {
using Core::Signals::Definitions::ActivateObjectSignal;
using Core::Signals::Definitions::BehaviorExecutionCompleteSignal;
using Core::Signals::Definitions::BounceRequestedSignal;
using Core::Signals::Definitions::CameraShakeSignal;
using Core::Signals::Definitions::ChangeMovementStrategySignal;
using Core::Signals::Definitions::ChangePlatformBehaviorSignal;
using Core::Signals::Definitions::ChangeScaleSignal;
using Core::Signals::Definitions::ChangeSpeedSignal;
using Core::Signals::Definitions::ChangeToMoonAttachmentSignal;
using Core::Signals::Definitions::ClosePopupSignal;
using Core::Signals::Definitions::ConsecutiveDeathsUpdatedSignal;
using Core::Signals::Definitions::ControlSwappedSignal;
using Core::Signals::Definitions::LevelCompletedSignal;
using Core::Signals::Definitions::MainMenuReadySignal;
using Core::Signals::Definitions::PauseRequestedSignal;
using Core::Signals::Definitions::PlayerControlRevertedSignal;
using Core::Signals::Definitions::PlayerDeathSequenceCompletedSignal;
using Core::Signals::Definitions::PlayerKilledSignal;
using Core::Signals::Definitions::PlayerSpawnedSignal;
using Core::Signals::Definitions::PlaySoundSignal;
using Core::Signals::Definitions::RequestRespawnSignal;
using Core::Signals::Definitions::RequestSwapControlSignal;
using Core::Signals::Definitions::ScaleMode;
using Core::Signals::Definitions::ShowPopupSignal;
using Core::Signals::Definitions::SkinChangedSignal;
using Core::Signals::Definitions::ToggleDarknessSignal;
using Core::Signals::Definitions::ToggleGravitySignal;
} // namespace Quillane
