#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/core/enum_names.hpp"

#include <string>

namespace Engine {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

constexpr auto EnumNames(ReviewError) {
    return Names("NoError", "RequestFailed", "LaunchFailed");
}

/// What one launch of the review flow needs.
struct ReviewInfo {
    std::string StorePage;
};

struct ReviewRequestResult {
    ReviewError Error = ReviewError::NoError;
    /// Good only without an error.
    ReviewInfo Info;
};

/// Lets the player review the game in its store: `Global<IStoreReview>()`. It answers in a later frame.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual Future<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Future<ReviewError> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace Engine
