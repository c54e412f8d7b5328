#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillane::Core::Monetization {

/// A variable that a remote value may overwrite, under its name on the wire and in the content.
struct RemoteField {
    std::string_view Name;
    std::variant<bool*, int*, float*> Variable;
};

using RemoteFields = std::vector<RemoteField>;

class BadRemoteValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Overwrites the fields that the JSON object `json` names; other members are ignored, and so is an empty text. Throws
/// `BadRemoteValue`, having changed nothing, for any other text and for a member that its field cannot hold.
void ApplyRemoteValue(std::string_view json, const RemoteFields& fields);

/// The JSON object that holds all of `fields`.
std::string ToRemoteValue(const RemoteFields& fields);

} // namespace Quillane::Core::Monetization
