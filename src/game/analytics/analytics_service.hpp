/*
 * Joins the analytics providers and the saved game state behind one service. The start-up call
 * initializes the providers and TrackEvent feeds them, while event counts are kept in the game
 * state and not here.
 */
#pragma once

#include "engine/di/entry_points.hpp"
#include "game/analytics/i_analytics_provider.hpp"
#include "game/analytics/i_analytics_service.hpp"
#include "game/state/i_game_state_service.hpp"
#include "game/utils/engine_names.hpp"

#include <vector>

namespace Quillane::Core::Analytics {

/// Starts the providers one after the other, and hands every event to each in that same order.
class AnalyticsService final : public Engine::Tracked, public IAnalyticsService, public Engine::IAsyncStartable {
public:
    AnalyticsService(const std::vector<IAnalyticsProvider*>& providers,
                     StateManagement::IGameStateService& gameStateService)
        : _providers(providers), _gameStateService(gameStateService) {}

    Task StartAsync(Engine::CancellationToken cancellation) override;
    // Does nothing, as StartAsync is what initializes the providers.
    Task InitializeAsync() override { return {}; }
    void TrackEvent(const BaseAnalyticsEvent* eventData) override;

private:
    int CountEvent(const std::string& name) override;

    // The list is a copy, but the providers are not owned and must outlive the service.
    std::vector<IAnalyticsProvider*> _providers;
    StateManagement::IGameStateService& _gameStateService;
};

} // namespace Quillane::Core::Analytics
