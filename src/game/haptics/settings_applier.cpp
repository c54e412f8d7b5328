/*
 * Reads three saved switches once and hands them to the audio mixer and the haptic service. A
 * switch that was never saved counts as on.
 */
#include "game/haptics/settings_applier.hpp"

#include "engine/storage/save_file.hpp"
#include "game/audio/mixer_switches.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core {

void SettingsApplier::Initialize() {
    namespace Keys = GameConstants::SaveKeys;
    const Engine::SaveFile& saveFile = Engine::Global<Engine::SaveFile>();
    Audio::SwitchGroup(_masterMixer, Audio::MusicVolumeParam, saveFile.Load(Keys::MUSIC_ENABLED, true));
    Audio::SwitchGroup(_masterMixer, Audio::SFXVolumeParam, saveFile.Load(Keys::SFX_ENABLED, true));
    // HapticService also saves what it is given, so this writes the loaded value, or the default,
    // back.
    _hapticService.SetHapticsEnabled(saveFile.Load(Keys::VIBRATION_ENABLED, true));
    Log::Info("[SettingsApplier] Loaded and Applied");
}

} // namespace Quillane::Core
