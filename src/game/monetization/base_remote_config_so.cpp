/*
 * Describes a tuning record from the same field list that remote values are applied to, after its
 * required remote key.
 */
#include "game/monetization/base_remote_config_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane {

void BaseRemoteConfigSO::Describe(Fields& fields) {
    fields.Required("remoteConfigKey", _remoteConfigKey);
    for (const Core::Monetization::RemoteField& field : TunedFields()) {
        // The variant holds a pointer to the field, and the visit passes on the typed variable
        // behind it.
        std::visit([&](auto* variable) { fields(field.Name, *variable); }, field.Variable);
    }
}

} // namespace Quillane
