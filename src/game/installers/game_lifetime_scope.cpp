/*
 * Assembles the services that last for the whole run. Content fills the fields through Describe,
 * then Configure runs the installers and adds the scope's own services. The ad service and the
 * skin applier join only if their records are set. Since registration order is also initialisation
 * order, moving a line here can change how the game starts.
 */
#include "game/installers/game_lifetime_scope.hpp"

#include "engine/content/fields.hpp"
#include "game/analytics/analytics_service.hpp"
#include "game/analytics/apps_flyer_object.hpp"
#include "game/analytics/apps_flyer_service.hpp"
#include "game/analytics/firebase_analytics_service.hpp"
#include "game/consent/consent_manager.hpp"
#include "game/haptics/settings_applier.hpp"
#include "game/monetization/ad_display_controller.hpp"
#include "game/monetization/ad_flow_manager.hpp"
#include "game/monetization/firebase_remote_config_service.hpp"
#include "game/monetization/max_mediation_ads_service.hpp"
#include "game/monetization/remote_config_manager.hpp"
#include "game/popups/popup_manager.hpp"
#include "game/skins/scene_skin_applier.hpp"
#include "game/state/game_state_service.hpp"
#include "game/transitions/scene_service.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void GameLifetimeScope::Describe(Fields& fields) {
    fields("installers", Installers);
    fields("remoteConfigs", RemoteConfigs);
    fields("adsConfig", AdsConfig);
    fields("skinDatabase", SkinDatabase);
}

void GameLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    using namespace Core::Analytics;
    using namespace Core::Monetization;
    using namespace Core::StateManagement;
    using enum Engine::Lifetime;

    // These come first because later services rely on them: SettingsApplier, for one, needs the
    // mixer from AudioInstallerSO and the haptic service from CoreSystemsInstaller. Empty entries
    // in the list are skipped.
    for (const auto& installer : Installers) {
        if (installer) {
            installer->Install(builder);
        }
    }
    Engine::RegisterComponentInHierarchy<Core::SceneManagement::SceneService>(builder);
    Engine::RegisterComponentOnNewObject<AppsFlyerObject>(builder, "AppsFlyerObject");
    builder.RegisterEntryPoint<AdFlowManager>();
    builder.Register<ConsentManager>(Singleton);
    // Both providers are registered under the same interface, so asking for IAnalyticsProvider
    // does not by itself name one of them.
    builder.Register<AppsFlyerService>(Singleton).As<IAnalyticsProvider>();
    builder.Register<FirebaseAnalyticsService>(Singleton).As<IAnalyticsProvider>();
    builder.RegisterEntryPoint<AnalyticsService>().As<IAnalyticsService>();
    Engine::RegisterComponentInHierarchy<Core::PopupManagement::PopupManager>(builder);
    builder.Register<GameStateService>(Singleton).As<IGameStateService>();
    // Without a config neither the record nor IAdsService is registered here, so whatever uses the
    // service has to cope with its absence.
    if (AdsConfig) {
        builder.RegisterInstance(*AdsConfig);
        builder.RegisterEntryPoint<MaxMediationAdsService>().As<IAdsService>();
    }
    // The database and the applier likewise come as a pair or not at all.
    if (SkinDatabase) {
        builder.RegisterInstance(*SkinDatabase);
        builder.RegisterEntryPoint<SceneSkinApplier>();
    }
    builder.RegisterEntryPoint<FirebaseRemoteConfigService>().As<IRemoteConfigService>();
    // Registered even when the list is empty, unlike the two optional records above.
    builder.RegisterInstance(RemoteConfigs);
    builder.Register<RemoteConfigManager>(Singleton).As<IRemoteConfigManager>();
    builder.Register<AdDisplayController>(Singleton);
    // Last, so that the saved switches are applied after the services above have been initialised.
    builder.RegisterEntryPoint<Core::SettingsApplier>();
}

} // namespace Quillane
