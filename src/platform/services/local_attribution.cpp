/*
 * Records launches and events in a journal and reports a fixed conversion result to the listener.
 * Events sent before `Start` wait in memory; `Start` writes the launch, then the waiting events,
 * and from then on events go straight to the journal. The app id and declared consent are read
 * when the launch is written, so they must be set before `Start`.
 */
#include "platform/services/local_attribution.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"

#include <nlohmann/json.hpp>

namespace Platform {

using Json = nlohmann::ordered_json;

void LocalAttribution::Initialize(const std::string& /*developerKey*/, const std::string& appId,
                                  Engine::Ref<Engine::IConversionListener> listener) {
    _appId = appId;
    _listener = listener;
}

void LocalAttribution::Start() {
    // Later calls do nothing, so a run records at most one launch.
    if (std::exchange(_isStarted, true)) {
        return;
    }
    WriteLaunch();
    // The exchange leaves `_held` empty, and the loop keeps the old list alive until it ends.
    for (const SentEvent& event : std::exchange(_held, {})) {
        Write(event);
    }
    ReportConversion();
}

void LocalAttribution::SendEvent(const std::string& name, const Engine::AttributionValues& values) {
    // Stamped now, so a held event keeps the time it was sent, not the time it was written.
    SentEvent event{TimeStamp(), name, values};
    if (_isStarted) {
        Write(event);
    } else if (_held.size() < MostHeldEvents) {
        _held.push_back(std::move(event));
    }
}

void LocalAttribution::DebugLog(std::string_view method, std::string_view text) {
    if (_isDebugLogging) {
        Engine::Log::Info(fmt::format("[Attribution] {}: {}", method, text));
    }
}

void LocalAttribution::WriteLaunch() {
    if (_consent->IsRefused()) {
        return;
    }
    // An undeclared flag becomes null, which keeps it apart from a declared false.
    const auto flag = [](std::optional<bool> value) { return value ? Json(*value) : Json(); };
    const Json consent{{"subjectToGdpr", flag(_declaredConsent.IsSubjectToGdpr)},
                       {"dataUsage", flag(_declaredConsent.HasConsentForDataUsage)},
                       {"adsPersonalization", flag(_declaredConsent.HasConsentForAdsPersonalization)},
                       {"adStorage", flag(_declaredConsent.HasConsentForAdStorage)}};
    _journal.Append({{"time", TimeStamp()}, {"launch", _appId}, {"consent", consent}});
}

void LocalAttribution::Write(const SentEvent& event) {
    // Asked at the time of writing, so a refusal also drops events that were held before it.
    if (_consent->IsRefused()) {
        return;
    }
    // Starts as an object so that an event without values is written with {} and not null.
    Json values = Json::object();
    for (const auto& [name, text] : event.Values) {
        values[name] = text;
    }
    _journal.Append({{"time", event.Time}, {"event", event.Name}, {"parameters", values}});
}

Engine::Task LocalAttribution::ReportConversion() {
    co_await Engine::NextFrame();
    // Looked up after the wait, so the listener that is set by then gets the answer.
    if (_listener) {
        _listener->OnConversionDataSuccess(R"({"status":"Organic"})");
    }
}

} // namespace Platform
