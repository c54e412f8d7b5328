/*
 * Reacts to four events: a kill, a respawn request, a completed level and a finished scene load.
 * The first three update counters, report to analytics or ask the scene service for a scene; the
 * load handler then clears the flags for the new life and level, and either prepares the level or
 * winds down after leaving one. The death counter is changed only through one setter, so listeners
 * hear of each change. A rating popup adds a pause: time stands still from its showing until its
 * own close signal.
 */
#include "game/flow/game_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/services/device.hpp"
#include "game/analytics/events.hpp"
#include "game/flow/rating_check.hpp"
#include "game/player/screen_wrapper.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/themes/theme_manager.hpp"
#include "game/utils/find_player.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <utility>

namespace Quillane::Core {
namespace {

using namespace Analytics::Events;
using SceneManagement::SceneDataSO;
using SceneManagement::SceneLoader;

constexpr int FramesPerSecond = 60;

// For logs and events, where a missing scene must still give a text.
std::string NameOr(Ref<SceneDataSO> scene, const char* fallback) {
    return scene ? scene->Name() : fallback;
}

// Does nothing when there is no player or the player has no wrapper. The log reads the state back
// from the wrapper instead of repeating the setting.
void ApplyScreenWrapping(const SceneDataSO& level) {
    const GameObject* player = FindPlayer();
    if (ScreenWrapper* wrapper = player ? player->GetComponent<ScreenWrapper>() : nullptr) {
        wrapper->SetEnabled(level.EnableScreenWrapping);
        Log::Info(fmt::format("[GameManager] Screen Wrapping for level '{0}' is set to: {1}", level.Name(),
                              Engine::NameOf(wrapper->IsEnabled())));
    }
}

} // namespace

// Only stores its services and fetches the rating config; nothing is subscribed until `Start`. The
// audio service is the one dependency passed as a pointer and may be null, so each use checks it.
GameManager::GameManager(SignalBus& signalBus, SceneManagement::SceneService& sceneService,
                         StateManagement::IGameStateService& gameStateService, Audio::IAudioService* audioService,
                         Audio::AudioDatabaseSO& audioDatabase, Analytics::IAnalyticsService& analyticsService,
                         PopupManagement::UIPopupRegistrySO& popupRegistry, IAdsService& adsService,
                         AdFlowManager& adFlowManager, Monetization::IRemoteConfigManager& remoteConfigManager)
    : _signalBus(signalBus), _sceneService(sceneService), _gameStateService(gameStateService),
      _audioService(audioService), _audioDatabase(&audioDatabase), _analyticsService(analyticsService),
      _popupRegistry(popupRegistry), _adsService(adsService), _adFlowManager(adFlowManager),
      _ratingConfig(remoteConfigManager.GetConfig<RemoteRatingConfigSO>()) {}

void GameManager::Start() {
    // Without the audio database nothing is subscribed, so none of the handlers below ever runs.
    if (!_audioDatabase) {
        return;
    }
    Log::Info("GameManager started. Subscribing to signals...");
    Engine::Global<Engine::Screen>().FrameRateCap = FramesPerSecond;
    _subscriptions.Add(_signalBus.Subscribe<LevelCompletedSignal>({this, &GameManager::OnLevelCompleted}));
    _subscriptions.Add(_signalBus.Subscribe<RequestRespawnSignal>({this, &GameManager::OnRequestRespawn}));
    _subscriptions.Add(_signalBus.Subscribe<PlayerKilledSignal>({this, &GameManager::OnPlayerKilled}));
    _subscriptions.Add(SceneLoader::OnLoadComplete().Add({this, &GameManager::HandleSceneLoaded}));
}

void GameManager::Dispose() {
    _subscriptions.Dispose();
    _ratingClosedSubscription.Dispose();
}

void GameManager::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // Sets the flag and reads its old value in one step, so further kill signals in the same life
    // are dropped before they count or save anything.
    if (std::exchange(_isPLayerDeadThisLife, true)) {
        return;
    }
    // The number includes this death: with 2 deaths so far, the event and the counter both get 3.
    const int deaths = _consecutiveDeaths + 1;
    _analyticsService.Track<PlayerDeathEvent>([&](auto& event) {
        event.LevelName = NameOr(SceneLoader::CurrentlyLoadedScene(), "unknown");
        event.Reason = signal.Reason.empty() ? GameConstants::DeathReasons::UNKNOWN : signal.Reason;
        event.DeathCountInLevel = deaths;
    });
    SetConsecutiveDeaths(deaths);
    // This total is kept apart from the counter for the level, which a new level sets back to 0.
    // It is saved at once, with each counted death.
    _gameStateService.IncrementDeathCount();
    _gameStateService.SaveAllData();
    Log::Info(fmt::format("Player has died. Total deaths: {0}", _gameStateService.DeathCount()));
}

void GameManager::OnRequestRespawn(const RequestRespawnSignal& /*signal*/) {
    // Opens the next life, so that its first kill counts again. The counter itself stays, as the
    // same level is loaded once more.
    _isPLayerDeadThisLife = false;
    StartLevelMusic();
    Log::Info("Respawn request received. Reloading current scene...");
    _sceneService.QuickReloadScene(SceneLoader::CurrentlyLoadedScene());
}

void GameManager::OnLevelCompleted(const LevelCompletedSignal& /*signal*/) {
    // A skip runs the goal's behaviour, which completes the level once more.
    if (_isLevelCompleted) {
        return;
    }
    const Ref<SceneDataSO> level = SceneLoader::CurrentlyLoadedScene();
    Log::Info(fmt::format("[GameManager] Level complete signal received for '{}'.", NameOr(level, "Unknown")));
    if (!level) {
        Log::Warning("[GameManager] Current scene is null. Cannot save progress or determine next level.");
        return;
    }
    // Set only after the scene check: a signal that came without a scene does not block a later
    // one.
    _isLevelCompleted = true;
    // Copied before the reset, because the event must report the deaths it took to finish, not 0.
    const int deaths = _consecutiveDeaths;
    SetConsecutiveDeaths(0);
    _analyticsService.Track<LevelCompleteEvent>([&](auto& event) {
        event.LevelName = level->Name();
        event.DeathCountInLevel = deaths;
    });
    // A level without a next scene ends the flow with a popup and loads nothing.
    if (level->NextScene) {
        _gameStateService.UpdateAndSaveProgress(level);
        StartLevelMusic();
        ProceedToNextLevelFlow();
    } else {
        ShowComingSoon(*level);
    }
}

void GameManager::ProceedToNextLevelFlow() {
    Log::Info("[GameManager] Proceeding to ad flow before loading next level.");
    LoadNextLevel();
}

void GameManager::LoadNextLevel() {
    // Looks the scene up itself rather than taking it from the caller, so it checks again for a
    // missing scene or successor.
    if (const Ref<SceneDataSO> level = SceneLoader::CurrentlyLoadedScene(); level && level->NextScene) {
        _sceneService.LoadScene(level->NextScene);
    } else {
        Log::Warning("Can't find next scene to load");
    }
}

void GameManager::ShowComingSoon(const SceneDataSO& lastLevel) {
    Log::Info(
        fmt::format("[GameManager] Level '{}' is the last available level (NextScene is null).", lastLevel.Name()));
    if (_popupRegistry.ComingSoonPopupRequest) {
        _signalBus.Fire(ShowPopupSignal{.PopupData = _popupRegistry.ComingSoonPopupRequest});
    } else {
        Log::Error("[GameManager] ComingSoonPopupRequest is not configured in the UIPopupRegistry!");
    }
}

void GameManager::HandleSceneLoaded() {
    // A life also ends without a respawn: by a skip, or by leaving for the menu.
    _isPLayerDeadThisLife = false;
    _isLevelCompleted = false;
    _adFlowManager.SetIsAdFlowSuppressed(false);
    // Comes before the banner reload, so a service that still needs starting is asked to start
    // first.
    CheckAdInitialization();
    _adsService.ReloadBannerAd();

    const Ref<SceneDataSO> scene = SceneLoader::CurrentlyLoadedScene();
    if (!scene) {
        Log::Warning("[GameManager] HandleSceneLoaded was called, but SceneLoader.CurrentlyLoadedScene is null. "
                     "Processing stopped.");
    } else if (scene->Name().starts_with("Level")) {
        PrepareLevel(*scene);
    } else {
        LeaveLevels();
    }
}

// Runs at each scene load, so a start that was not possible offline is tried again once the device
// is online. The check for a running initialization prevents a second one beside it.
void GameManager::CheckAdInitialization() {
    if (!_adsService.IsInitialized() && !_adsService.IsInitializing() && Engine::Global<Engine::Device>().IsOnline()) {
        Log::Info("[GameManager] Ad service is not initialized and internet is available. Re-initializing...");
        _adsService.Initialize();
    }
}

void GameManager::LeaveLevels() {
    Log::Info("[GameManager] Returned to a non-level scene (e.g., Main Menu). Resetting last loaded scene.");
    // Makes the next level count as new even if it is the one just left: after 3 deaths in
    // "Level_2" and a visit to the menu, "Level_2" starts again at 0.
    _lastLoadedScene = nullptr;
    if (_audioService && _audioService->IsMusicPlaying()) {
        _audioService->StopMusic();
    }
}

void GameManager::PrepareLevel(SceneDataSO& level) {
    const std::string lastName = NameOr(_lastLoadedScene, "");
    // Compares names, not objects. The empty fallback differs from every level name that gets
    // here, so the first level after a menu is new, while a reload finds its own name and keeps
    // the deaths.
    const bool isNewLevel = lastName != level.Name();
    if (isNewLevel) {
        Log::Info(fmt::format("[GameManager] New level detected. Resetting consecutive deaths. Old: {}, New: {}",
                              lastName, level.Name()));
    }
    // Called even when the number stays the same, because the signal gives it to listeners that
    // have subscribed since the last one.
    SetConsecutiveDeaths(isNewLevel ? 0 : _consecutiveDeaths);
    _lastLoadedScene = &level;

    // True only if the popup signal was fired. The pause depends on that, since only the popup's
    // close signal sets time going again.
    if (CheckAndShowRatingPopup(&level, _ratingConfig, _popupRegistry.RatingPopupRequest, _signalBus)) {
        Engine::Time::SetScale(0);
        // A subscription from an earlier load may remain if its popup was never closed; it goes
        // before the new one is made.
        _ratingClosedSubscription.Dispose();
        // A closure, as the bus remembers a disposed handler and would take an equal one for a mistake.
        _ratingClosedSubscription = _signalBus.Subscribe<ClosePopupSignal>(
            {this, [this](const ClosePopupSignal& signal) { OnPopupClosed(signal); }});
    }
    Themes::ThemeManager::ApplyThemeToScene(level.Theme);
    _analyticsService.Track<LevelStartEvent>([&](auto& event) { event.LevelName = level.Name(); });
    ApplyScreenWrapping(level);
    if (level.PlayMusicOnLoad) {
        StartLevelMusic();
    }
}

void GameManager::OnPopupClosed(const ClosePopupSignal& signal) {
    // Other popups send this signal too. Closing one of them must neither end the pause nor drop
    // the subscription.
    if (signal.PopupData == _popupRegistry.RatingPopupRequest) {
        Engine::Time::SetScale(1);
        _ratingClosedSubscription.Dispose();
    }
}

// The single place that writes the counter, so that the value and the signal cannot drift apart.
void GameManager::SetConsecutiveDeaths(int count) {
    _consecutiveDeaths = count;
    _signalBus.Fire(ConsecutiveDeathsUpdatedSignal{.Count = count});
}

void GameManager::StartLevelMusic() {
    if (!_audioService) {
        Log::Error("[GameManager] AudioService is null. Cannot play music.");
    } else if (!_audioDatabase->LevelMusic) {
        Log::Error("[GameManager] LevelMusic SoundDataSO is not assigned in the AudioDatabase.", _audioDatabase.Get());
    } else if (!_audioService->IsMusicPlaying()) {
        // Reached only when nothing is playing, so a respawn or the next level lets the current
        // music run on instead of restarting it.
        _audioService->PlayMusic(_audioDatabase->LevelMusic);
        Log::Info("Starting level background music.");
    }
}

} // namespace Quillane::Core
