/*
 * Registers groups of services that a scope can pick from a list in its content. The core group
 * sets up the signal bus, declares the signals and adds the managers, while the audio group also
 * brings in two records from content. The input and player groups lean on shared helpers that
 * LevelLifetimeScope calls as well, so a change to a helper reaches both places.
 */
#include "game/installers/installers.hpp"

#include "engine/content/fields.hpp"
#include "game/audio/audio_service.hpp"
#include "game/audio/audio_signal_handler.hpp"
#include "game/camera/camera_bounds_checker.hpp"
#include "game/flow/game_manager.hpp"
#include "game/haptics/haptic_service.hpp"
#include "game/installers/shared_registrations.hpp"
#include "game/player/control_manager.hpp"
#include "game/triggers/signal_records.hpp"
#include "game/utils/id_manager.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Installers {

using Engine::Lifetime;

void CoreSystemsInstaller::Install(Engine::ContainerBuilder& builder) {
    Log::Info("[CoreSystemInstallerSO] Installing coresystem");
    // The bus is registered ahead of its signals and of the managers; HapticService, for example,
    // takes it in its constructor.
    Olvar::Ruvelt::Vellor::SignalBus::RegisterSignalBus(builder, Lifetime::Singleton);
    // A signal that a service here listens to belongs in this list. HapticService, for instance,
    // depends on PlayerKilledSignal, LevelCompletedSignal and BounceRequestedSignal.
    DeclareSignals<PlaySoundSignal, LevelCompletedSignal, PlayerControlRevertedSignal, PlayerKilledSignal,
                   RequestRespawnSignal, ChangeMovementStrategySignal, ActivateObjectSignal, BounceRequestedSignal,
                   ChangePlatformBehaviorSignal, ChangeSpeedSignal, ChangeScaleSignal, ClosePopupSignal,
                   ShowPopupSignal, MainMenuReadySignal, CameraShakeSignal, ConsecutiveDeathsUpdatedSignal,
                   PlayerSpawnedSignal, SkinChangedSignal, ToggleGravitySignal, ToggleDarknessSignal,
                   ChangeToMoonAttachmentSignal, RequestSwapControlSignal, ControlSwappedSignal,
                   BehaviorExecutionCompleteSignal, Signals::ScriptableObjects::UniversalActivateSignalSO>(builder);
    builder.RegisterEntryPoint<ControlManager>();
    DeclareKeyedSignals(builder);
    builder.Register<Utils::IDManager>(Lifetime::Singleton);
    builder.RegisterEntryPoint<GameManager>();
    builder.RegisterEntryPoint<Camera::CameraBoundsChecker>();
    // SettingsApplier asks for this interface, so a root scope without this installer has to get
    // it from elsewhere.
    builder.RegisterEntryPoint<Haptics::HapticService>().As<Haptics::IHapticService>();
    RegisterPopupRegistry(builder);
}

void AudioInstallerSO::Describe(Fields& fields) {
    fields("masterMixer", MasterMixer);
    fields("audioDatabase", AudioDatabase);
}

// A missing field is logged and skipped, and does not stop the rest of the installation.
void AudioInstallerSO::Install(Engine::ContainerBuilder& builder) {
    Log::Info("Installing Audio System...");
    if (MasterMixer) {
        // The mixer is shared: SettingsApplier switches the music and sound groups on this same
        // instance.
        builder.RegisterInstance(*MasterMixer);
    } else {
        Log::Error("Master Mixer has not been assigned in AudioInstallerSO!", this);
    }
    if (AudioDatabase) {
        builder.RegisterInstance(*AudioDatabase);
    } else {
        Log::Error("Audio Database has not been assigned in AudioInstallerSO!", this);
    }
    // Registered whether or not both records were set.
    builder.RegisterEntryPoint<Audio::AudioService>().As<Audio::IAudioService>();
    builder.RegisterEntryPoint<Audio::AudioSignalHandler>();
}

void InputInstaller::Install(Engine::ContainerBuilder& builder) {
    Log::Info("Installing Input System...");
    // LevelLifetimeScope makes the same call for its own container.
    RegisterInputReader(builder);
}

void PlayerInstaller::Install(Engine::ContainerBuilder& builder) {
    Log::Info("Installing Player Components...");
    // The level scope also registers PlayerSkinController and PlayerMovement next to this call;
    // this installer does not do so itself.
    RegisterPlayerComponents(builder);
}

void WorldInstaller::Install(Engine::ContainerBuilder& /*builder*/) {
    Log::Info("Installing World Components...");
}

} // namespace Quillane::Core::Installers
