#pragma once

#include "engine/async/completion_source.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Monetization {

/// Runs the consent flow at start-up, and opens the privacy options for the options panel.
class ConsentManager final : public Engine::Tracked {
public:
    /// Ends when the flow has, with or without an error; it never fails. Of overlapping calls only the last one ends.
    Task GatherConsentAsync();
    Task ShowPrivacyOptionsForm();

    /// Set after each form step, so that the focus which comes back from a form is not taken for a return to the game.
    bool IsConsentFormShowing() const { return _isConsentFormShowing; }
    void SetIsConsentFormShowing(bool isShowing) { _isConsentFormShowing = isShowing; }

private:
    Task GatherConsent();
    Task ShowConsentForm();

    Engine::CompletionSource _consentCompletionSource;
    bool _isConsentFormShowing = false;
};

} // namespace Quillane::Core::Monetization
