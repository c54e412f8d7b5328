/*
 * Reads a build's service addresses and keys from a content record and picks the privacy page to
 * open.
 */
#include "engine/services/service_settings.hpp"

#include "engine/content/ranged_fields.hpp"
#include "engine/services/url.hpp"

namespace Engine {

const ServiceSettings& ServiceSettings::Current() {
    // A record of that name but of another type makes the cast throw `std::bad_cast`.
    return dynamic_cast<const ServiceSettings&>(Global<Content>().LoadRecord("Services"));
}

void ServiceSettings::Describe(Fields& fields) {
    fields("remoteConfigAddress", RemoteConfigAddress);
    ReadInRange(fields, "remoteConfigTimeout", RemoteConfigTimeout, 0.001F, 3600);
    fields("developerKey", DeveloperKey);
    fields("appId", AppId);
    fields("storePage", StorePage);
    fields("feedbackAddress", FeedbackAddress);
    fields("privacyPage", PrivacyPage);
    fields("isConsentRequired", IsConsentRequired);
    fields("testDevices", TestDevices);
}

std::string ServiceSettings::PrivacyPageUrl() const {
    // A configured address is returned as it stands; only the shipped file's path is turned into
    // an address.
    return PrivacyPage.empty() ? FileUrl(Global<Content>().File("Privacy", ".html").Path) : PrivacyPage;
}

} // namespace Engine
