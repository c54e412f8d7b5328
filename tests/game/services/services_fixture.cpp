#include "game/services/services_fixture.hpp"

#include "engine/content/content.hpp"
#include "engine/content/type_table.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/analytics/analytics_service.hpp"
#include "game/analytics/apps_flyer_service.hpp"
#include "game/analytics/firebase_analytics_service.hpp"
#include "game/installers/game_types.hpp"
#include "game/monetization/ad_flow_manager.hpp"
#include "game/monetization/firebase_remote_config_service.hpp"
#include "game/monetization/max_mediation_ads_service.hpp"
#include "game/monetization/remote_config_manager.hpp"
#include "game/state/game_state_service.hpp"
#include "game/ui/common/ui_button_sound.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quillane {
namespace {

using namespace Core::Analytics;
using namespace Core::Monetization;
using namespace Core::StateManagement;

class ServicesScope final : public Engine::LifetimeScope {
    void Configure(Engine::ContainerBuilder& builder) override {
        constexpr auto Singleton = Engine::Lifetime::Singleton;
        auto& content = Engine::Global<Engine::Content>();
        for (const char* name : {"RemoteInterstitialAdConfig", "RemoteRatingConfig", "RemoteRewardedAdConfig"}) {
            _records.push_back(content.FindRecord<BaseRemoteConfigSO>(name));
        }
        Olvar::Ruvelt::Vellor::SignalBus::RegisterSignalBus(builder);
        Olvar::Ruvelt::Vellor::SignalBus::DeclareSignal<MainMenuReadySignal>(builder);
        Engine::RegisterComponentOnNewObject<AppsFlyerObject>(builder, "AppsFlyerObject");
        builder.RegisterEntryPoint<AdFlowManager>();
        builder.Register<ConsentManager>(Singleton);
        builder.Register<AppsFlyerService>(Singleton).As<IAnalyticsProvider>();
        builder.Register<FirebaseAnalyticsService>(Singleton).As<IAnalyticsProvider>();
        builder.RegisterEntryPoint<AnalyticsService>().As<IAnalyticsService>();
        builder.Register<GameStateService>(Singleton).As<IGameStateService>();
        builder.RegisterInstance(*content.FindRecord<AdsConfigSO>("AdsConfig"));
        builder.RegisterEntryPoint<MaxMediationAdsService>().As<IAdsService>();
        builder.RegisterEntryPoint<FirebaseRemoteConfigService>().As<IRemoteConfigService>();
        builder.RegisterInstance(_records);
        builder.Register<RemoteConfigManager>(Singleton).As<IRemoteConfigManager>();
    }

    RemoteConfigList _records;
};

void RegisterTypes(Engine::TypeTable& types) {
    RegisterServiceTypes(types);
    types.Add<UI::UIButtonSound>();
    types.Add<ServicesScope>("ServicesScope");
}

} // namespace

ServicesTest::ServicesTest() : Game(RegisterTypes) {}

void ServicesTest::Launch() {
    Game.Load("objects: [{name: Root, ServicesScope: }, {name: Review, InAppReviewManager: }]");
    _container = Game.Find<ServicesScope>("Root").Container();
    Get<IRemoteConfigManager>();
}

std::vector<std::string> ServicesTest::LinesOf(const std::string& fileName) const {
    std::vector<std::string> lines;
    std::ifstream file(Game.Data.Path() + "/" + fileName);
    for (std::string line; std::getline(file, line);) {
        auto entry = nlohmann::ordered_json::parse(line);
        EXPECT_EQ(entry.erase("time"), 1U);
        lines.push_back(entry.dump());
    }
    return lines;
}

} // namespace Quillane
