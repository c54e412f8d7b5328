#pragma once

#include "engine/services/i_remote_values.hpp"
#include "engine/storage/durable_store.hpp"
#include "platform/services/local_services.hpp"

#include <optional>
#include <string_view>

namespace Platform {

/// Reads a server's answer: one JSON object from key to value. A value that is a JSON string stands for its text, and
/// any other for itself as JSON. Gives nothing for anything else.
std::optional<Engine::RemoteValueMap> ParseRemoteValues(std::string_view answer);

/// Downloads the values from the address in the settings, and keeps the active ones in remote_values.json in the data
/// folder. With no address, a fetch succeeds and leaves only the defaults.
class LocalRemoteValues final : public Engine::Tracked, public Engine::IRemoteValues {
public:
    explicit LocalRemoteValues(ServiceReach reach);

    Engine::Future<Engine::DependencyStatus> CheckDependencies() override;
    Engine::Task SetDefaults(Engine::RemoteValueMap defaults) override;
    Engine::Task Configure(Engine::FetchSettings settings) override;
    Engine::Task FetchAndActivate() override;
    std::string Value(const std::string& key) const override;

private:
    /// Empty when there is none within reach.
    std::string Address() const;
    long TimeoutMilliseconds() const;
    /// Loads what a download needs, without holding up a frame.
    Engine::Task Prepare();
    Engine::Task ReportDependencies(Engine::Future<Engine::DependencyStatus> status);
    Engine::Task Fetch(int number);
    void Activate(Engine::RemoteValueMap values, int number);

    ServiceReach _reach;
    Engine::DurableStore _store{"remote_values.json"};
    Engine::RemoteValueMap _active;
    Engine::RemoteValueMap _defaults;
    Engine::FetchSettings _settings;
    /// In unscaled seconds.
    std::optional<double> _lastSuccess;
    /// Fetches are numbered as they start, so that a slow answer never replaces a newer one.
    int _lastStarted = 0;
    int _lastActivated = 0;
};

} // namespace Platform
