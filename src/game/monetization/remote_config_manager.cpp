/*
 * Feeds the values that the service holds into the listed configs, once on construction and again
 * on each fetch-and-activate success. Each config is looked up by its own key and handled in its
 * own try block, so a refused value is logged and the loop goes on to the next config. Lookups run
 * a caller's predicate over the same list; the first match wins, and no match gives a warning and
 * null.
 */
#include "game/monetization/remote_config_manager.hpp"

#include "engine/core/type_name.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Monetization {

RemoteConfigManager::RemoteConfigManager(IRemoteConfigService& remoteConfigService, const RemoteConfigList& allConfigs)
    : _remoteConfigService(remoteConfigService), _allConfigs(allConfigs) {
    // Both loops dereference their entries without a check, so nulls have to go before the first
    // update.
    std::erase(_allConfigs, nullptr);
    remoteConfigService.OnFetchAndActivateSuccess.Add({this, &RemoteConfigManager::UpdateAllConfigs});
    UpdateAllConfigs();
}

void RemoteConfigManager::UpdateAllConfigs() {
    for (const Ref<BaseRemoteConfigSO>& config : _allConfigs) {
        const std::string& key = config->RemoteConfigKey();
        try {
            config->ApplyRemoteConfig(_remoteConfigService.GetValue(key));
            Log::Info(fmt::format("[RemoteConfigManager] Updated config for key '{}'.", key));
        } catch (const BadRemoteValue& error) {
            Log::Error(fmt::format("[RemoteConfigManager] Ignored the value for key '{}': {}.", key, error.what()));
        }
    }
}

Ref<BaseRemoteConfigSO> RemoteConfigManager::FindConfig(bool (*isWanted)(const BaseRemoteConfigSO&),
                                                        std::type_index type) const {
    for (const Ref<BaseRemoteConfigSO>& config : _allConfigs) {
        if (isWanted(*config)) {
            return config;
        }
    }
    Log::Warning(fmt::format("[RemoteConfigManager] Config of type '{}' not found.", Engine::SimpleName(type)));
    return nullptr;
}

} // namespace Quillane::Core::Monetization
