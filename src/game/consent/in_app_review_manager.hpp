#pragma once

#include "engine/services/i_store_review.hpp"
#include "game/utils/engine_names.hpp"

#include <functional>
#include <optional>

namespace Quillane::Core::Monetization {

/// Sends a pleased player to the store's review flow, and any other to a feedback mail. The first one to wake stays for
/// the whole run.
class InAppReviewManager final : public Component {
public:
    static constexpr int FewestStarsForReview = 4;

    /// Missing while no scene has brought one.
    static Ref<InAppReviewManager> Instance();

    /// Fetches what a launch needs, ahead of time.
    void RequestReviewInfo();
    /// `onFlowFinished` may be empty. It runs exactly once: after the flow, or at once when none could be launched. Its
    /// caller may be gone by then, so it should capture `Ref`s and not `this`.
    void ShowReviewPopup(std::function<void()> onFlowFinished = nullptr);
    /// `rating` is in stars: enough of them lead to the review, fewer to the mail.
    void HandleRatingResult(int rating);

private:
    void Awake() override;
    void Start() override { RequestReviewInfo(); }

    Routine RequestRoutine();
    Routine LaunchRoutine(std::function<void()> onFlowFinished);

    Engine::IStoreReview* _reviewManager = nullptr;
    /// Set while a launch is possible.
    std::optional<Engine::ReviewInfo> _playReviewInfo;
};

} // namespace Quillane::Core::Monetization
