#pragma once

#include "engine/services/i_event_collector.hpp"
#include "platform/services/journal.hpp"
#include "platform/services/local_consent.hpp"

#include <memory>

namespace Platform {

/// Appends events to analytics.jsonl in the data folder, unless the player has refused.
class LocalEventCollector final : public Engine::IEventCollector {
public:
    explicit LocalEventCollector(std::shared_ptr<const LocalConsent> consent) : _consent(std::move(consent)) {}

    void LogEvent(const std::string& name, const std::vector<Engine::EventParameter>& parameters) override;

private:
    std::shared_ptr<const LocalConsent> _consent;
    Journal _journal{"analytics.jsonl"};
};

} // namespace Platform
