#pragma once

#include "game/monetization/remote_value.hpp"
#include "game/utils/engine_names.hpp"

#include <string>
#include <vector>

namespace Quillane {

/// A tuning record whose fields a remote value overwrites in place. Keep the record, and read its fields at each use.
class BaseRemoteConfigSO : public Record {
public:
    const std::string& RemoteConfigKey() const { return _remoteConfigKey; }

    /// All or nothing: see `ApplyRemoteValue`.
    void ApplyRemoteConfig(std::string_view json) { Core::Monetization::ApplyRemoteValue(json, TunedFields()); }

    void Describe(Fields& fields) final;

private:
    virtual Core::Monetization::RemoteFields TunedFields() = 0;

    std::string _remoteConfigKey;
};

/// The records of the root scope, as the container hands them to the manager.
using RemoteConfigList = std::vector<Ref<BaseRemoteConfigSO>>;

} // namespace Quillane
