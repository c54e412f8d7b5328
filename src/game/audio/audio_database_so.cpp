/*
 * Binds each sound of the database to its field name in authored content, so a name changed here
 * has to change in the data too.
 */
#include "game/audio/audio_database_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::Audio {

void AudioDatabaseSO::Describe(Fields& fields) {
    fields("playerDeathSound", PlayerDeathSound);
    fields("playerFootstepSound", PlayerFootstepSound);
    fields("playerJumpSound", PlayerJumpSound);
    fields("levelCompleteSound", LevelCompleteSound);
    fields("defaultPlatformMovingSound", DefaultPlatformMovingSound);
    fields("uiClickSound", UIClickSound);
    fields("levelMusic", LevelMusic);
}

} // namespace Quillane::Core::Audio
