#pragma once

#include "engine/services/i_consent.hpp"
#include "engine/storage/durable_store.hpp"

#include <optional>

namespace Platform {

/// Asks with the template ConsentForm, when the settings require it or this is a test device, and keeps the answer in
/// consent.json in the data folder.
class LocalConsent final : public Engine::Tracked, public Engine::IConsent {
public:
    Engine::Task Update(Engine::ConsentRequest request) override;
    Engine::ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool IsFormAvailable() const override;
    bool ArePrivacyOptionsRequired() const override { return IsFormAvailable(); }
    Engine::Task ShowFormIfRequired() override;
    Engine::Task ShowPrivacyOptionsForm() override;

    /// Whether the player has said no. That holds until the player changes it, whatever the settings say by then.
    bool IsRefused() const { return Answer() == false; }

private:
    std::optional<bool> Answer() const;
    /// The form that is open, or else a new one.
    Engine::Task OpenForm();
    Engine::Task Ask();

    Engine::DurableStore _store{"consent.json"};
    /// Unset until the first update.
    std::optional<bool> _isRequired;
    Engine::Task _form;
};

} // namespace Platform
