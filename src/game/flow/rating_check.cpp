/*
 * Decides whether a loaded level should ask for a rating, and asks. The checks run from general to
 * specific: the saved "has rated" flag, the remote config, the level number in the scene's name,
 * then the distance from the last prompt. The first that fails ends the check. A prompt saves its
 * level, which the next distance check reads back.
 */
#include "game/flow/rating_check.hpp"

#include "engine/storage/save_file.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace Quillane::Core {
namespace {

using Engine::NameOf;
using GameConstants::SaveKeys::HAS_RATED_APP;
using GameConstants::SaveKeys::LEVEL_OF_LAST_RATING_PROMPT;

constexpr std::string_view LevelPrefix = "Level_";

// True also guarantees that the config exists, and the caller dereferences it on the strength of
// that. The saved flag is read first, so it outranks any remote setting.
bool IsRatingWanted(Ref<RemoteRatingConfigSO> config) {
    if (Engine::Global<Engine::SaveFile>().Load(HAS_RATED_APP, false)) {
        Log::Info("[RatingCheck] Skipped: User has already rated the app.");
        return false;
    }
    if (!config || !config->Enable) {
        Log::Warning(fmt::format("[RatingCheck] Skipped: Rating feature is disabled or config is null. Enabled: {}",
                                 config ? NameOf(config->Enable) : "N/A"));
        return false;
    }
    Log::Info(fmt::format("[RatingCheck] Config Loaded - Min Level: {0}, Levels Between: {1}", config->MinLevelToShow,
                          config->LevelsBetweenPrompts));
    return true;
}

/// 0 when the text is not a number from end to end.
int ParseNumber(std::string_view text) {
    int number = 0;
    // The parse must stop exactly at the end of the text: "12" gives 12 and "12a" gives 0. For
    // empty or overflowing text `from_chars` leaves the number untouched, so it stays 0.
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

/// 12 for "Level_12_Data"; none for a scene that is not a level.
std::optional<int> LevelNumberOf(Ref<SceneManagement::SceneDataSO> scene) {
    const std::string_view name = scene ? std::string_view(scene->Name()) : "NULL";
    if (!name.starts_with(LevelPrefix)) {
        Log::Info(fmt::format("[RatingCheck] Skipped: Current scene '{}' is not a valid level scene.", name));
        return std::nullopt;
    }
    const std::string_view rest = name.substr(LevelPrefix.size());
    // When there is no second underscore `find` gives `npos` and the whole rest is taken:
    // "Level_7" yields "7".
    const int level = ParseNumber(rest.substr(0, rest.find('_')));
    // `from_chars` accepts a minus sign, so "Level_-3" gets this far as -3 and is turned away.
    if (level < 0) {
        Log::Warning(fmt::format("[RatingCheck] Skipped: Could not parse a valid level number from '{}'.", name));
        return std::nullopt;
    }
    Log::Info(fmt::format("[RatingCheck] Current Level Number: {0}", level));
    return level;
}

// Both conditions are worked out before either is acted on, so the log shows each result even when
// the first has already failed.
bool IsDueAt(int level, const RemoteRatingConfigSO& config) {
    const int lastPrompt = Engine::Global<Engine::SaveFile>().Load(LEVEL_OF_LAST_RATING_PROMPT, 0);
    Log::Info(fmt::format("[RatingCheck] Level of Last Prompt: {0}", lastPrompt));

    const bool isPastMinLevel = level >= config.MinLevelToShow;
    // A last prompt of 0 means that none is saved, so the gap does not apply. With a prompt at
    // level 5 and a gap of 3, level 7 is too early (2) and level 8 is due (3). The subtraction is
    // done in 64 bits because a saved negative value could overflow an `int`.
    const bool isGapOver = lastPrompt == 0 || std::int64_t{level} - lastPrompt >= config.LevelsBetweenPrompts;
    Log::Info(fmt::format("[RatingCheck] Condition 'isPastMinLevel': {0} ({1} >= {2})", NameOf(isPastMinLevel), level,
                          config.MinLevelToShow));
    Log::Info(fmt::format("[RatingCheck] Condition 'isEnoughLevelsSinceLastPrompt': {0} (Last prompt was at level {1}, "
                          "gap needed is {2})",
                          NameOf(isGapOver), lastPrompt, config.LevelsBetweenPrompts));
    if (!isPastMinLevel || !isGapOver) {
        Log::Info("[RatingCheck] Skipped: One or more conditions were not met.");
        return false;
    }
    return true;
}

} // namespace

// Returns true exactly when the popup signal was fired; the caller stops time on that answer.
bool CheckAndShowRatingPopup(Ref<SceneManagement::SceneDataSO> sceneToCheck, Ref<RemoteRatingConfigSO> config,
                             Ref<PopupManagement::PopupRequestSO> request, const SignalBus& signalBus) {
    Log::Info("[RatingCheck] Starting rating popup check...");
    if (!IsRatingWanted(config)) {
        return false;
    }
    const std::optional<int> level = LevelNumberOf(sceneToCheck);
    if (!level || !IsDueAt(*level, *config)) {
        return false;
    }
    // Checked before anything is saved, so a missing popup does not use up the prompt and the next
    // load can try again.
    if (!request) {
        Log::Error("[RatingCheck] FAILED: Conditions were met, but RatingPopupRequest is not configured in "
                   "UIPopupRegistrySO!");
        return false;
    }
    Log::Info(fmt::format("[RatingCheck] SUCCESS: All conditions met at level {0}. Showing rating popup.", *level));
    signalBus.Fire(ShowPopupSignal{.PopupData = request});
    // A failed save does not change the result, as the popup has been requested by now. The next
    // check then still measures from the older prompt.
    if (Engine::Global<Engine::SaveFile>().Save(LEVEL_OF_LAST_RATING_PROMPT, *level)) {
        Log::Info(fmt::format("[RatingCheck] Saved current level {0} as the new LEVEL_OF_LAST_RATING_PROMPT.", *level));
    }
    return true;
}

} // namespace Quillane::Core
