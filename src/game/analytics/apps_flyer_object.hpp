#pragma once

#include "engine/services/i_attribution.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Receives the attribution service's callbacks, and writes them to its debug log.
class AppsFlyerObject final : public Component, public Engine::IConversionListener {
public:
    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    void Start() override { Object().KeepAcrossLoads(); }
};

} // namespace Quillane
