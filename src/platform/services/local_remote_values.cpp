/*
 * Fetches key-value settings, stores them and looks them up with defaults behind them.
 * `FetchAndActivate` either skips a fetch that comes too soon or starts a numbered one, which
 * prepares the library, polls the download once a frame, parses the answer and hands it to
 * `Activate`. Only there do the active values change after construction, so a failed fetch leaves
 * them as they were.
 */
#include "platform/services/local_remote_values.hpp"

#include "engine/core/time.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/storage/json_object.hpp"
#include "platform/services/download.hpp"
#include "platform/services/later.hpp"

#include <cmath>
#include <future>

namespace Platform {
namespace {

using Engine::DependencyStatus;
using Engine::RemoteValueMap;
using Engine::Task;

constexpr std::string_view ActiveKey = "Active";

} // namespace

std::optional<RemoteValueMap> ParseRemoteValues(std::string_view answer) {
    const std::optional<nlohmann::json> object = Engine::ParseJsonObject(answer);
    if (!object) {
        return std::nullopt;
    }
    RemoteValueMap values;
    for (const auto& [key, value] : object->items()) {
        // The string "on" becomes on without quotes, while 5 becomes "5" and true becomes "true".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

// The values stored by an earlier run serve until a fetch replaces them. `_store` must stay
// declared before `_active`, which is loaded from it.
LocalRemoteValues::LocalRemoteValues(ServiceReach reach)
    : _reach(reach), _active(_store.Load(ActiveKey, RemoteValueMap())) {}

Engine::Future<DependencyStatus> LocalRemoteValues::CheckDependencies() {
    const Engine::Future<DependencyStatus> status;
    ReportDependencies(status);
    return status;
}

Task LocalRemoteValues::SetDefaults(RemoteValueMap defaults) {
    _defaults = std::move(defaults);
    return Later();
}

Task LocalRemoteValues::Configure(Engine::FetchSettings settings) {
    _settings = settings;
    return Later();
}

Task LocalRemoteValues::FetchAndActivate() {
    const double interval = _settings.MinimumIntervalMilliseconds / 1000.0;
    // With an interval of 60,000 ms and a success at 100 s, a call at 130 s is skipped and one at
    // 160 s fetches. An interval of 0 lets every call fetch.
    const bool isFresh = _lastSuccess && Engine::Time::UnscaledNow() - *_lastSuccess < interval;
    return isFresh ? Later() : Fetch(++_lastStarted);
}

std::string LocalRemoteValues::Value(const std::string& key) const {
    // Active values win over defaults, even when the active text is empty. An unknown key gives an
    // empty string.
    for (const RemoteValueMap* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return "";
}

std::string LocalRemoteValues::Address() const {
    const std::string& address = Engine::ServiceSettings::Current().RemoteConfigAddress;
    // A file: address is allowed at any reach, because it needs no network.
    return _reach == ServiceReach::Anywhere || address.starts_with("file:") ? address : "";
}

long LocalRemoteValues::TimeoutMilliseconds() const {
    // Zero or less falls back to the settings, which count in seconds: 2.5 becomes 2500.
    return _settings.TimeoutMilliseconds > 0
               ? _settings.TimeoutMilliseconds
               : std::lround(Engine::ServiceSettings::Current().RemoteConfigTimeout * 1000);
}

Task LocalRemoteValues::Prepare() {
    co_await Engine::NextFrame();
    // A run that must be repeatable loads the library in place instead, when it first needs it.
    if (_reach == ServiceReach::Anywhere && !Address().empty()) {
        const std::future<bool> loading = std::async(std::launch::async, LoadDownloadLibrary);
        // A wait of zero only asks whether the thread is done, so frames go on meanwhile. The
        // result is not needed here, because callers ask `LoadDownloadLibrary` again once it is
        // quick.
        while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            co_await Engine::NextFrame();
        }
    }
}

Task LocalRemoteValues::ReportDependencies(Engine::Future<DependencyStatus> status) {
    try {
        co_await Prepare();
        const bool isAvailable = Address().empty() || LoadDownloadLibrary();
        status.Complete(isAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable);
    } catch (const std::exception&) {
        // Nothing awaits this task, so an error has to reach the caller through the future.
        status.Fail(std::current_exception());
    }
}

Task LocalRemoteValues::Fetch(int number) {
    co_await Prepare();
    if (Address().empty()) {
        // Activating an empty map clears values left from an earlier address, so that the defaults
        // show through.
        Activate({}, number);
        co_return;
    }
    Download download(Address(), TimeoutMilliseconds());
    std::optional<std::string> answer;
    // Tests whether there is an answer, not whether it has text; an empty body ends the loop too.
    // Poll's exceptions end the fetch.
    while (!(answer = download.Poll())) {
        co_await Engine::NextFrame();
    }
    std::optional<RemoteValueMap> values = ParseRemoteValues(*answer);
    if (!values) {
        throw std::runtime_error("The answer is not a JSON object");
    }
    Activate(std::move(*values), number);
}

void LocalRemoteValues::Activate(RemoteValueMap values, int number) {
    // If fetch 2 has been activated when fetch 1 answers, 1 < 2 and the older answer is dropped.
    if (number < _lastActivated) {
        return;
    }
    _lastActivated = number;
    // Set on success only, so a failed fetch does not hold back the next try.
    _lastSuccess = Engine::Time::UnscaledNow();
    _active = std::move(values);
    // An unchanged answer writes nothing, and with no values there is no file. The store logs a write that fails.
    if (!_active.empty() || _store.Contains(ActiveKey)) {
        _store.Save(ActiveKey, _active);
    }
}

} // namespace Platform
