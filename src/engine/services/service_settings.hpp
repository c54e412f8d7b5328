#pragma once

#include "engine/content/record.hpp"

#include <string>
#include <vector>

namespace Engine {

/// The addresses and keys of a build. content/settings/Services.yaml explains each.
class ServiceSettings final : public Record {
public:
    /// The record named "Services". Throws a `ContentError` when there is none.
    static const ServiceSettings& Current();

    void Describe(Fields& fields) override;

    /// The address to open for the privacy page: the configured one, else that of the shipped page.
    std::string PrivacyPageUrl() const;

    std::string RemoteConfigAddress;
    /// Seconds that a fetch may take when its caller sets no limit.
    float RemoteConfigTimeout = 30;
    std::string DeveloperKey;
    std::string AppId;
    std::string StorePage;
    std::string FeedbackAddress;
    std::string PrivacyPage;
    bool IsConsentRequired = false;
    std::vector<std::string> TestDevices;
};

} // namespace Engine
