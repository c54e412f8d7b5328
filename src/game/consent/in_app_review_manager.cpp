/*
 * Keeps one review object ready ahead of time and spends it on a launch, then fetches the next.
 * `Awake` registers the single instance and looks up the store service, `Start` makes the first
 * request, and a rating result later picks between the launch and a feedback mail. The stored
 * review info links the two routines: the request routine fills it, and the launch routine uses it
 * up.
 */
#include "game/consent/in_app_review_manager.hpp"

#include "engine/services/device.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/url.hpp"
#include "game/utils/log.hpp"

#include <utility>

namespace Quillane::Core::Monetization {
namespace {

using Engine::ReviewError;

/// Keeps nothing that a mail address gives a meaning to, so a text cannot add a recipient or a header.
std::string MyEscapeURL(std::string_view text) {
    return Engine::EscapeUrl(text);
}

void OpenFeedbackMail(int rating) {
    const std::string body = fmt::format("I rated the game {0} stars and wanted to provide some feedback...", rating);
    const std::string url =
        fmt::format("mailto:{}?subject={}&body={}", Engine::ServiceSettings::Current().FeedbackAddress,
                    MyEscapeURL("Feedback for Quillane"), MyEscapeURL(body));
    if (!Engine::Global<Engine::Device>().OpenUrl(url)) {
        Engine::Log::Warning("[InAppReviewManager] The feedback mail could not be opened.");
    }
}

} // namespace

Ref<InAppReviewManager> InAppReviewManager::Instance() {
    return Engine::Global<Ref<InAppReviewManager>>();
}

void InAppReviewManager::Awake() {
    if (Instance()) {
        Engine::Log::Warning("[InAppReviewManager] Another instance already exists. Destroying this new one.");
        SetEnabled(false);
        Object().Destroy();
        // Leaving here keeps the first instance registered and skips the store lookup for this
        // one.
        return;
    }
    Engine::Global<Ref<InAppReviewManager>>() = this;
    Object().KeepAcrossLoads();
    Engine::Log::Info("[InAppReviewManager] Instance created.");
    // The result may be null, in which case `RequestReviewInfo` logs an error, no info is ever
    // stored and no launch can start.
    _reviewManager = Engine::FindGlobal<Engine::IStoreReview>();
    if (_reviewManager) {
        Engine::Log::Info("[InAppReviewManager] Review manager created.");
    }
}

void InAppReviewManager::RequestReviewInfo() {
    if (_reviewManager) {
        RequestRoutine();
    } else {
        Log::Error("[InAppReviewManager] The review manager is missing. Cannot request review info.");
    }
}

// Call it through `RequestReviewInfo`, which checks the review manager that is used here
// unchecked.
Routine InAppReviewManager::RequestRoutine() {
    Engine::Log::Info("[InAppReviewManager] Requesting review info...");
    // Old info is dropped before the wait, so a popup asked for meanwhile takes the "not ready"
    // path.
    _playReviewInfo.reset();
    const Engine::ReviewRequestResult result = co_await _reviewManager->RequestReviewFlow();
    if (result.Error != ReviewError::NoError) {
        Log::Error(fmt::format("[InAppReviewManager] Review flow request failed: {}", NameOf(result.Error)));
        // An overlapping request may have stored info during the wait, so a failure clears it
        // again.
        _playReviewInfo.reset();
        co_return;
    }
    _playReviewInfo = result.Info;
    Engine::Log::Info("[InAppReviewManager] Review info received. The popup can be shown.");
}

// Without info this starts a new request and lets the caller go on at once. The popup is not shown
// later when that info arrives; it takes another call.
void InAppReviewManager::ShowReviewPopup(std::function<void()> onFlowFinished) {
    if (_playReviewInfo) {
        LaunchRoutine(std::move(onFlowFinished));
        return;
    }
    Engine::Log::Warning("[InAppReviewManager] Review info is not ready yet. Cannot show popup.");
    RequestReviewInfo();
    if (onFlowFinished) {
        onFlowFinished();
    }
}

// Needs stored info. That implies a review manager too, since only a request made through one can
// store any.
Routine InAppReviewManager::LaunchRoutine(std::function<void()> onFlowFinished) {
    Engine::Log::Info("[InAppReviewManager] Launching the review flow...");
    const ReviewError error = co_await _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    // One info serves one launch, whether it succeeds or fails; the request at the end fetches its
    // successor.
    _playReviewInfo.reset();
    if (error == ReviewError::NoError) {
        Engine::Log::Info("[InAppReviewManager] Review flow finished. Continuing app flow.");
    } else {
        Log::Error(fmt::format("[InAppReviewManager] Review flow launch failed: {}", NameOf(error)));
    }
    // Calling an empty `std::function` throws, and the default argument is empty.
    if (onFlowFinished) {
        onFlowFinished();
    }
    RequestReviewInfo();
}

void InAppReviewManager::HandleRatingResult(int rating) {
    // The limit is inclusive: 4 stars start the review, 3 open the mail.
    if (rating >= FewestStarsForReview) {
        Engine::Log::Info(fmt::format("[InAppReviewManager] Rated {} stars. Starting the in-app review.", rating));
        ShowReviewPopup();
    } else {
        OpenFeedbackMail(rating);
    }
}

} // namespace Quillane::Core::Monetization
