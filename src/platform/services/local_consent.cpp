/*
 * Decides whether consent is needed, asks the player and stores the answer. `Update` sets the
 * requirement, and `Status` combines it with the stored answer. The form methods both go through
 * `OpenForm`, so there is one form at a time.
 */
#include "platform/services/local_consent.hpp"

#include "engine/async/wait.hpp"
#include "engine/services/device.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/service_settings.hpp"

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

using Engine::ConsentStatus;
using Engine::Task;

constexpr std::string_view AnswerKey = "HasConsented";

bool IsTestDeviceInEea(const Engine::ConsentRequest& request) {
    const auto isThisDevice = [](const std::string& id) {
        return id == Engine::Global<Engine::Device>().UniqueIdentifier();
    };
    // Both are needed: the EEA geography has no effect on a device that is not listed.
    return request.Geography == Engine::DebugGeography::EEA && std::ranges::any_of(request.TestDevices, isThisDevice);
}

} // namespace

Task LocalConsent::Update(Engine::ConsentRequest request) {
    co_await Engine::NextFrame();
    // A child cannot consent, and so is not asked.
    _isRequired = !request.IsUnderAgeOfConsent &&
                  (Engine::ServiceSettings::Current().IsConsentRequired || IsTestDeviceInEea(request));
}

ConsentStatus LocalConsent::Status() const {
    // Tests whether the requirement is unset, not whether it is false; until the first update the
    // status stays unknown, even with a stored answer.
    if (!_isRequired) {
        return ConsentStatus::Unknown;
    }
    if (!IsFormAvailable()) {
        return ConsentStatus::NotRequired;
    }
    // A missing answer and a refusal both differ from true, so both give Required and keep ads
    // from being requested.
    return Answer() == true ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalConsent::CanRequestAds() const {
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

// A stored refusal keeps the form within reach when consent is no longer required, so the player
// can still change it. With the requirement false and a stored "no", the status is therefore
// Required, not NotRequired.
bool LocalConsent::IsFormAvailable() const {
    return _isRequired == true || IsRefused();
}

Task LocalConsent::ShowFormIfRequired() {
    co_await Engine::NextFrame();
    // Tests for a missing answer, so a player who has said no is not asked again here.
    if (IsFormAvailable() && !Answer()) {
        co_await OpenForm();
    }
}

Task LocalConsent::ShowPrivacyOptionsForm() {
    co_await Engine::NextFrame();
    if (!IsFormAvailable()) {
        throw std::runtime_error("There are no privacy options on this device.");
    }
    co_await OpenForm();
}

std::optional<bool> LocalConsent::Answer() const {
    // `Load` alone would give false for a missing answer and make it look like a refusal.
    return _store.Contains(AnswerKey) ? std::optional(_store.Load(AnswerKey, false)) : std::nullopt;
}

Task LocalConsent::OpenForm() {
    // A second caller gets the task of the open form and so waits for the same answer.
    if (!_form.IsRunning()) {
        _form = Ask();
    }
    return _form;
}

Task LocalConsent::Ask() {
    constexpr int AllowButton = 0;
    const char* detail = !Answer()     ? "You can change your answer in the options."
                         : IsRefused() ? "Your answer so far: no."
                                       : "Your answer so far: yes.";
    const int choice = co_await Engine::Dialog::Ask("ConsentForm", detail);
    // Any choice other than the first button is stored as a refusal.
    if (!_store.Save(AnswerKey, choice == AllowButton)) {
        throw std::runtime_error("The answer could not be saved, and holds for this run only.");
    }
}

} // namespace Platform
