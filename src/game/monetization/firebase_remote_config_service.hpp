#pragma once

#include "engine/di/entry_points.hpp"
#include "game/monetization/i_remote_config_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Monetization {

/// Sets the remote values up at launch, switches crash reporting on, and makes the first fetch.
class FirebaseRemoteConfigService final : public Engine::Tracked,
                                          public IRemoteConfigService,
                                          public Engine::IInitializable {
public:
    void Initialize() override { SetUp(); }
    std::string GetValue(const std::string& key) const override;
    Task FetchDataAsync() override;

private:
    Task SetUp();
};

} // namespace Quillane::Core::Monetization
