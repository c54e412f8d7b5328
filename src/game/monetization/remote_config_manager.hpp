#pragma once

#include "game/monetization/i_remote_config_manager.hpp"
#include "game/monetization/i_remote_config_service.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Monetization {

/// Applies the values that are active when it is made, and again after every successful fetch.
class RemoteConfigManager final : public Engine::Tracked, public IRemoteConfigManager {
public:
    RemoteConfigManager(IRemoteConfigService& remoteConfigService, const RemoteConfigList& allConfigs);

    void UpdateAllConfigs() override;

private:
    Ref<BaseRemoteConfigSO> FindConfig(bool (*isWanted)(const BaseRemoteConfigSO&),
                                       std::type_index type) const override;

    IRemoteConfigService& _remoteConfigService;
    RemoteConfigList _allConfigs;
};

} // namespace Quillane::Core::Monetization
