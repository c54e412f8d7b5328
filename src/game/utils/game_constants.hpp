/*
 * Holds only fixed text, grouped by the system that reads it, so that code on both sides of a
 * lookup shares one spelling. The constants are inline, so a name is one object across the program
 * however many files include it. The compiler checks a constant's name at its uses but not its
 * text, so a changed text has to be matched by hand wherever content or data spells it out. They
 * are plain character pointers: == on two of them compares addresses, not letters.
 */
#pragma once

/// Names that several corners of the game, its content or its saved files have to agree on.
namespace Quillane::GameConstants {

namespace Tags {
// FindPlayer, Hazard, PlayerZone and ScaleObject all select by this tag. A match does not prove
// that the object is the usual player character.
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* ENEMY = "Enemy";
} // namespace Tags

namespace Layers {
inline constexpr const char* GROUND = "Ground";
inline constexpr const char* PLATFORM = "Platform";
} // namespace Layers

namespace AnimatorParams {
inline constexpr const char* IS_RUNNING = "IsRunning";
inline constexpr const char* IS_FALLING = "IsFalling";
inline constexpr const char* DIE = "Die";
inline constexpr const char* IS_JUMPING = "IsJumping";
inline constexpr const char* IS_GROUNDED = "IsGrounded";
} // namespace AnimatorParams

namespace SaveKeys {
// Earlier saves hold their values under these texts, so a lookup with a changed one would miss
// what is already stored.
inline constexpr const char* NEXT_LEVEL_TO_LOAD = "NextLevelToLoad";
inline constexpr const char* LAST_COMPLETED_LEVEL = "LastCompletedLevel";
inline constexpr const char* UNLOCKED_SKINS = "UnlockedSkins";
inline constexpr const char* PLAYER_COINS = "PlayerCoins";
inline constexpr const char* MUSIC_ENABLED = "MusicEnabled";
inline constexpr const char* SFX_ENABLED = "SfxEnabled";
inline constexpr const char* VIBRATION_ENABLED = "VibrationEnabled";
inline constexpr const char* CONTROLS_ENABLED = "ControlsEnabled";
inline constexpr const char* HAS_RATED_APP = "HasRatedApp";
inline constexpr const char* HAS_BEEN_PROMPTED_FOR_RATING = "HasBeenPromptedForRating";
inline constexpr const char* LEVEL_OF_LAST_RATING_PROMPT = "LevelOfLastRatingPrompt";
} // namespace SaveKeys

namespace AnalyticsEvents {
inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* PLAYER_DEATH = "player_death";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* REWARDED_AD_IMPRESSION = "rewarded_ad_impression";
inline constexpr const char* INTERSTITIAL_AD_IMPRESSION = "interstitial_ad_impression";
// The text of this one and the next two contains skip_level, which the constants' names leave out.
inline constexpr const char* REWARDED_AD_CLICKED = "rewarded_ad_skip_level_clicked";
inline constexpr const char* REWARDED_AD_COMPLETED = "rewarded_ad_skip_level_completed";
inline constexpr const char* REWARDED_AD_FAILED = "rewarded_ad_skip_level_failed";
inline constexpr const char* LOADING_START = "loading_start";
inline constexpr const char* LOADING_COMPLETE = "loading_complete";
} // namespace AnalyticsEvents

namespace AnalyticsParams {
inline constexpr const char* LEVEL_NAME = "level_name";
inline constexpr const char* SCENE_NAME = "scene_name";
// The text is just "reason", without the prefix that the constant's name has.
inline constexpr const char* DEATH_REASON = "reason";
inline constexpr const char* DEATH_COUNT_IN_LEVEL = "death_count_in_level";
inline constexpr const char* AD_PLATFORM = "ad_platform";
inline constexpr const char* AD_SOURCE = "ad_source";
inline constexpr const char* AD_UNIT_NAME = "ad_unit_name";
inline constexpr const char* AD_FORMAT = "ad_format";
inline constexpr const char* LOADING_DURATION_MS = "duration_ms";
} // namespace AnalyticsParams

namespace DeathReasons {
// Hazard puts this into the Reason of its PlayerKilledSignal.
inline constexpr const char* HAZARD = "hazard";
inline constexpr const char* OUT_OF_BOUNDS = "out_of_bounds";
inline constexpr const char* UNKNOWN = "unknown";
} // namespace DeathReasons

} // namespace Quillane::GameConstants
