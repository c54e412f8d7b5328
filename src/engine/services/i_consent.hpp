#pragma once

#include "engine/async/task.hpp"
#include "engine/core/enum_names.hpp"

#include <string>
#include <vector>

namespace Engine {

/// `Required` lasts until the player agrees: a refusal is an answer, but no consent.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr auto EnumNames(ConsentStatus) {
    return Names("Unknown", "NotRequired", "Required", "Obtained");
}

enum class DebugGeography { Disabled, EEA };

constexpr auto EnumNames(DebugGeography) {
    return Names("Disabled", "EEA");
}

struct ConsentRequest {
    bool IsUnderAgeOfConsent = false;
    /// Where the test devices count as being. No other device is affected.
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDevices;
};

/// Asks the player for consent where that is needed, and keeps the answer: `Global<IConsent>()`. Its tasks end in a
/// later frame, and fail with an exception that says why.
class IConsent {
public:
    virtual ~IConsent() = default;

    /// Finds out whether consent is needed. Until then the status is `Unknown`.
    virtual Task Update(ConsentRequest request) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsFormAvailable() const = 0;
    /// Whether the game must offer `ShowPrivacyOptionsForm`.
    virtual bool ArePrivacyOptionsRequired() const = 0;

    /// Ends when the form has been answered, or without it when no answer is needed.
    virtual Task ShowFormIfRequired() = 0;
    /// Lets the player change the answer.
    virtual Task ShowPrivacyOptionsForm() = 0;
};

} // namespace Engine
