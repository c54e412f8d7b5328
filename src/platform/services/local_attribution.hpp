#pragma once

#include "engine/services/i_attribution.hpp"
#include "platform/services/journal.hpp"
#include "platform/services/local_consent.hpp"

#include <memory>

namespace Platform {

/// Appends each launch and its events to attribution.jsonl in the data folder, unless the player has refused. With no
/// server to ask, every installation counts as organic, and the developer key is not even kept.
class LocalAttribution final : public Engine::Tracked, public Engine::IAttribution {
public:
    /// How many events may wait for `Start`; later ones are dropped.
    static constexpr std::size_t MostHeldEvents = 1000;

    explicit LocalAttribution(std::shared_ptr<const LocalConsent> consent) : _consent(std::move(consent)) {}

    void SetConsent(const Engine::AttributionConsent& consent) override { _declaredConsent = consent; }
    void SetDebugLogging(bool isOn) override { _isDebugLogging = isOn; }
    void Initialize(const std::string& developerKey, const std::string& appId,
                    Engine::Ref<Engine::IConversionListener> listener) override;
    void Start() override;
    void SendEvent(const std::string& name, const Engine::AttributionValues& values) override;
    void DebugLog(std::string_view method, std::string_view text) override;

private:
    struct SentEvent {
        std::string Time;
        std::string Name;
        Engine::AttributionValues Values;
    };

    void WriteLaunch();
    void Write(const SentEvent& event);
    Engine::Task ReportConversion();

    std::shared_ptr<const LocalConsent> _consent;
    Journal _journal{"attribution.jsonl"};
    Engine::AttributionConsent _declaredConsent;
    std::string _appId;
    Engine::Ref<Engine::IConversionListener> _listener;
    std::vector<SentEvent> _held;
    bool _isDebugLogging = false;
    bool _isStarted = false;
};

} // namespace Platform
