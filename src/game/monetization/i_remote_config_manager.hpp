#pragma once

#include "game/monetization/base_remote_config_so.hpp"
#include "game/utils/engine_names.hpp"

#include <concepts>
#include <typeindex>

namespace Quillane::Core::Monetization {

/// Hands out the tuning records, and keeps them in step with the remote values.
class IRemoteConfigManager {
public:
    virtual ~IRemoteConfigManager() = default;

    /// The first record that is a `T`; missing, after a warning, when there is none.
    template <std::derived_from<BaseRemoteConfigSO> T>
    Ref<T> GetConfig() const {
        const auto isWanted = [](const BaseRemoteConfigSO& config) {
            return dynamic_cast<const T*>(&config) != nullptr;
        };
        return FindConfig(isWanted, typeid(T)).template As<T>();
    }

    /// Applies the service's current values. A bad one is logged and leaves only its own record as it was.
    virtual void UpdateAllConfigs() = 0;

private:
    virtual Ref<BaseRemoteConfigSO> FindConfig(bool (*isWanted)(const BaseRemoteConfigSO&),
                                               std::type_index type) const = 0;
};

} // namespace Quillane::Core::Monetization
