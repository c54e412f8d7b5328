#pragma once

#include "engine/services/device.hpp"
#include "engine/services/i_store_review.hpp"
#include "engine/services/service_settings.hpp"
#include "platform/services/later.hpp"

namespace Platform {

/// Opens the store page of the settings. With none set, the flow succeeds with nothing shown.
class LocalStoreReview final : public Engine::IStoreReview {
public:
    Engine::Future<Engine::ReviewRequestResult> RequestReviewFlow() override {
        return Later(Engine::ReviewRequestResult{.Info = {Engine::ServiceSettings::Current().StorePage}});
    }

    Engine::Future<Engine::ReviewError> LaunchReviewFlow(const Engine::ReviewInfo& info) override {
        const bool hasWorked = info.StorePage.empty() || Engine::Global<Engine::Device>().OpenUrl(info.StorePage);
        return Later(hasWorked ? Engine::ReviewError::NoError : Engine::ReviewError::LaunchFailed);
    }
};

} // namespace Platform
