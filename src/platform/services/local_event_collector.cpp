/*
 * Turns each event and its typed parameters into one journal entry, checking for a refusal at
 * every call.
 */
#include "platform/services/local_event_collector.hpp"

#include <nlohmann/json.hpp>

namespace Platform {

void LocalEventCollector::LogEvent(const std::string& name, const std::vector<Engine::EventParameter>& parameters) {
    if (_consent->IsRefused()) {
        return;
    }
    auto values = nlohmann::ordered_json::object();
    for (const Engine::EventParameter& parameter : parameters) {
        // Visiting the variant keeps the type, so a number is not written as text. A repeated name
        // keeps its last value.
        std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
    }
    _journal.Append({{"time", TimeStamp()}, {"event", name}, {"parameters", values}});
}

} // namespace Platform
