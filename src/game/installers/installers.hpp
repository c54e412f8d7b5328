#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/utils/engine_names.hpp"
#include "kit/installers.hpp"

/// The records that the root scope may list. None of them asks for the kit's build and dispose callbacks.
namespace Quillane::Core::Installers {

using Olvar::Ruvelt::Vellor::SceneInstallerSO;

/// The signal bus with the game's signals, the managers that run on it, and the popup registry.
class CoreSystemsInstaller final : public SceneInstallerSO {
public:
    void Install(Engine::ContainerBuilder& builder) override;
};

class AudioInstallerSO final : public SceneInstallerSO {
public:
    void Describe(Fields& fields) override;
    void Install(Engine::ContainerBuilder& builder) override;

    Ref<Engine::AudioMixer> MasterMixer;
    Ref<Audio::AudioDatabaseSO> AudioDatabase;
};

class InputInstaller final : public SceneInstallerSO {
public:
    void Install(Engine::ContainerBuilder& builder) override;
};

/// Only for a scope whose own scene holds the player, which the shipped first scene does not.
class PlayerInstaller final : public SceneInstallerSO {
public:
    void Install(Engine::ContainerBuilder& builder) override;
};

/// Registers nothing: the world's objects need no service of their own.
class WorldInstaller final : public SceneInstallerSO {
public:
    void Install(Engine::ContainerBuilder& builder) override;
};

} // namespace Quillane::Core::Installers
