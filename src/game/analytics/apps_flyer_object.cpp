/*
 * Forwards each callback's text unchanged to the attribution service's debug log, labelled with
 * the callback's name. Nothing is parsed or stored, and a failure is logged in the same way as a
 * success.
 */
#include "game/analytics/apps_flyer_object.hpp"

#include "engine/core/globals.hpp"

namespace Quillane {

using Engine::Global;
using Engine::IAttribution;

void AppsFlyerObject::OnConversionDataSuccess(const std::string& conversionData) {
    Global<IAttribution>().DebugLog("OnConversionDataSuccess", conversionData);
}

void AppsFlyerObject::OnConversionDataFail(const std::string& error) {
    Global<IAttribution>().DebugLog("OnConversionDataFail", error);
}

void AppsFlyerObject::OnAppOpenAttribution(const std::string& attributionData) {
    Global<IAttribution>().DebugLog("OnAppOpenAttribution", attributionData);
}

void AppsFlyerObject::OnAppOpenAttributionFailure(const std::string& error) {
    Global<IAttribution>().DebugLog("OnAppOpenAttributionFailure", error);
}

} // namespace Quillane
