#pragma once

#include "engine/di/entry_points.hpp"
#include "game/analytics/i_analytics_service.hpp"
#include "game/audio/audio_database_so.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/monetization/ad_flow_manager.hpp"
#include "game/monetization/i_ads_service.hpp"
#include "game/monetization/i_remote_config_manager.hpp"
#include "game/monetization/remote_configs.hpp"
#include "game/popups/ui_popup_registry_so.hpp"
#include "game/signals/signals.hpp"
#include "game/state/i_game_state_service.hpp"
#include "game/transitions/scene_service.hpp"

namespace Quillane::Core {

/// Runs the flow between levels: it counts one death for each life, handles one completion for each load, reloads the
/// level on request, and prepares every scene that has loaded.
class GameManager final : public Engine::Tracked, public Engine::IStartable, public Engine::IDisposable {
public:
    GameManager(SignalBus& signalBus, SceneManagement::SceneService& sceneService,
                StateManagement::IGameStateService& gameStateService, Audio::IAudioService* audioService,
                Audio::AudioDatabaseSO& audioDatabase, Analytics::IAnalyticsService& analyticsService,
                PopupManagement::UIPopupRegistrySO& popupRegistry, IAdsService& adsService,
                AdFlowManager& adFlowManager, Monetization::IRemoteConfigManager& remoteConfigManager);

    void Start() override;
    void Dispose() override;

    /// Deaths since the level was entered; a reload keeps them.
    int ConsecutiveDeaths() const { return _consecutiveDeaths; }

private:
    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnRequestRespawn(const RequestRespawnSignal& signal);
    void OnLevelCompleted(const LevelCompletedSignal& signal);
    void ProceedToNextLevelFlow();
    void LoadNextLevel();
    void ShowComingSoon(const SceneManagement::SceneDataSO& lastLevel);

    void HandleSceneLoaded();
    void CheckAdInitialization();
    void LeaveLevels();
    void PrepareLevel(SceneManagement::SceneDataSO& level);
    void OnPopupClosed(const ClosePopupSignal& signal);

    void SetConsecutiveDeaths(int count);
    void StartLevelMusic();

    SignalBus& _signalBus;
    SceneManagement::SceneService& _sceneService;
    StateManagement::IGameStateService& _gameStateService;
    Audio::IAudioService* _audioService;
    Ref<Audio::AudioDatabaseSO> _audioDatabase;
    Analytics::IAnalyticsService& _analyticsService;
    PopupManagement::UIPopupRegistrySO& _popupRegistry;
    IAdsService& _adsService;
    AdFlowManager& _adFlowManager;
    /// The record itself, so that each check sees the latest remote values.
    Ref<RemoteRatingConfigSO> _ratingConfig;

    SubscriptionList _subscriptions;
    Subscription _ratingClosedSubscription;
    bool _isPLayerDeadThisLife = false;
    bool _isLevelCompleted = false;
    int _consecutiveDeaths = 0;
    /// Missing after a scene that is not a level.
    Ref<SceneManagement::SceneDataSO> _lastLoadedScene;
};

} // namespace Quillane::Core
