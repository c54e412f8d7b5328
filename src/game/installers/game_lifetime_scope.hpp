#pragma once

#include "game/monetization/ads_config_so.hpp"
#include "game/monetization/base_remote_config_so.hpp"
#include "game/skins/skin_database_so.hpp"
#include "game/utils/engine_names.hpp"
#include "kit/installers.hpp"
#include "kit/root_lifetime_scope.hpp"

#include <vector>

namespace Quillane {

/// The root scope, in the first scene. Its services live for the whole run, and are initialised in the order in which
/// they are registered.
class GameLifetimeScope final : public Olvar::Ruvelt::Vellor::RootLifetimeScope {
public:
    void Describe(Fields& fields) override;

    /// Run first, in this order.
    std::vector<Ref<Olvar::Ruvelt::Vellor::SceneInstallerSO>> Installers;
    RemoteConfigList RemoteConfigs;
    Ref<AdsConfigSO> AdsConfig;
    Ref<Core::Skins::SkinDatabaseSO> SkinDatabase;

private:
    void Configure(Engine::ContainerBuilder& builder) override;
};

} // namespace Quillane
