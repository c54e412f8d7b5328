/*
 * Takes a star rating and passes it on when the player submits, with game time stopped meanwhile.
 * Show resets the stars through OnStarClicked, the star buttons call the same method to store and
 * draw a choice, and OnSubmitClicked hands the stored value over before closing. The popup's
 * buttons close it through HideAndResume, which adds the restart of time to Hide.
 */
#include "game/ui/popups/rating_popup.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/save_file.hpp"
#include "game/consent/in_app_review_manager.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI::Popups {
namespace {

using Core::Monetization::InAppReviewManager;
namespace Keys = GameConstants::SaveKeys;

/// Runs when the popup is long gone.
void OnReviewFinished() {
    if (Engine::Global<Engine::SaveFile>().Save(Keys::HAS_RATED_APP, true)) {
        Log::Info("User has completed the store review flow. Flag 'HAS_RATED_APP' is set.");
    }
}

void HandIn(int rating) {
    const auto reviews = InAppReviewManager::Instance();
    if (!reviews) {
        return;
    }
    if (rating >= InAppReviewManager::FewestStarsForReview) {
        reviews->ShowReviewPopup(OnReviewFinished);
    } else {
        reviews->HandleRatingResult(rating);
    }
}

} // namespace

void RatingPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields("starButtons", _starButtons);
    fields.Required("submitButton", _submitButton);
    fields.Required("backgroundButton", _backgroundButton);
    fields("closeButton", _closeButton);
    fields("starDefaultSprite", _starDefaultSprite);
    fields("starSelectedSprite", _starSelectedSprite);
    _shake.Describe(fields);
}

void RatingPopup::Awake() {
    BasePopup::Awake();
    int stars = 0;
    for (const Ref<Button>& star : _starButtons) {
        // The count is copied as each handler is made, so the first button keeps 1 and the third
        // keeps 3.
        star->OnClick.Add({this, [this, rating = ++stars] { OnStarClicked(rating); }});
    }
    _submitButton->OnClick.Add({this, &RatingPopup::OnSubmitClicked});
    _backgroundButton->OnClick.Add({this, &RatingPopup::OnCloseClicked});
    if (_closeButton) {
        _closeButton->OnClick.Add({this, &RatingPopup::OnCloseClicked});
    }
}

Task RatingPopup::Show() {
    Engine::Time::SetScale(0);
    // Saved on showing, so it holds even if the player closes the popup without rating.
    Engine::Global<Engine::SaveFile>().Save(Keys::HAS_BEEN_PROMPTED_FOR_RATING, true);
    OnStarClicked(0);
    return BasePopup::Show();
}

void RatingPopup::OnStarClicked(int rating) {
    _currentRating = rating;
    int stars = 0;
    for (const Ref<Button>& star : _starButtons) {
        // With a rating of 3, buttons 1 to 3 are lit and the rest are not; 0 lights none.
        const bool isLit = ++stars <= rating;
        if (auto* image = star->GetComponent<Image>()) {
            image->SetSprite(isLit ? _starSelectedSprite : _starDefaultSprite);
        }
    }
}

void RatingPopup::OnSubmitClicked() {
    if (IsClosing()) {
        return;
    }
    Log::Info("Submit clicked");
    if (_currentRating == 0) {
        _shake.Play(*this);
    } else {
        HandIn(_currentRating);
        HideAndResume();
    }
}

Task RatingPopup::HideAndResume() {
    if (!IsClosing()) {
        // Time resumes after the popup has closed; a second call while it is closing does nothing.
        co_await Hide();
        Engine::Time::SetScale(1);
    }
}

} // namespace Quillane::UI::Popups
