/*
 * Brings the remote values up and keeps them fresh. SetUp runs in a fixed order: dependency check,
 * crash reporting, defaults, fetch settings, first fetch. Later fetches come through
 * FetchDataAsync, which raises an event on success so that listeners can read the new values with
 * GetValue. Both tasks catch standard exceptions and log them.
 */
#include "game/monetization/firebase_remote_config_service.hpp"

#include "engine/core/globals.hpp"
#include "engine/services/i_crash_reporter.hpp"
#include "engine/services/i_remote_values.hpp"
#include "game/monetization/remote_configs.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Monetization {
namespace {

using Engine::Global;
using Engine::IRemoteValues;

template <class... Configs>
Engine::RemoteValueMap DefaultsOf() {
    // The defaults are the initial field values of a freshly built config, stored under its key,
    // so code and defaults cannot drift apart.
    return {{Configs::RemoteConfigKey, ToRemoteValue(Configs().ListFields())}...};
}

} // namespace

Task FirebaseRemoteConfigService::SetUp() {
    try {
        IRemoteValues& values = Global<IRemoteValues>();
        const Engine::DependencyStatus status = co_await values.CheckDependencies();
        if (status != Engine::DependencyStatus::Available) {
            Log::Error(fmt::format("[RemoteConfig] Could not resolve all dependencies: {}", NameOf(status)));
            // Leaving here skips all the steps below, so crash reporting is not switched on and no
            // first fetch is made.
            co_return;
        }
        Log::Info("[RemoteConfig] The service is ready for remote configuration.");
        Global<Engine::ICrashReporter>().SetCollectionEnabled(true);

        co_await values.SetDefaults(DefaultsOf<RemoteAdConfig, RatingConfig, RemoteRewardedAdConfig>());
        // A minimum interval of 0 lets fetches follow each other without a wait, which matters
        // because AdFlowManager asks for one at every focus change.
        co_await values.Configure({.TimeoutMilliseconds = 0, .MinimumIntervalMilliseconds = 0});
        co_await FetchDataAsync();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[RemoteConfig] Initialization failed: {}", error.what()));
    }
}

std::string FirebaseRemoteConfigService::GetValue(const std::string& key) const {
    return Global<IRemoteValues>().Value(key);
}

Task FirebaseRemoteConfigService::FetchDataAsync() {
    Log::Info("[RemoteConfig] Fetching remote values...");
    try {
        co_await Global<IRemoteValues>().FetchAndActivate();
        Log::Info("[RemoteConfig] Remote values fetched and activated.");
        // Raised after activation, so a handler that calls GetValue reads the new values. A failed
        // fetch jumps past it.
        OnFetchAndActivateSuccess.Raise();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[RemoteConfig] Fetch failed: {}", error.what()));
    }
}

} // namespace Quillane::Core::Monetization
