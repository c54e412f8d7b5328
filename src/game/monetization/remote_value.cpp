/*
 * Moves values between JSON text and the variables that a field list points to. Reading takes two
 * passes over the same fields: the first checks each member that is present, the second writes
 * them. Both passes dispatch on the variable's type through the variant, so a new type needs its
 * own `Fits` overload.
 */
#include "game/monetization/remote_value.hpp"

#include "engine/storage/json_object.hpp"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Quillane::Core::Monetization {
namespace {

using Json = nlohmann::json;

bool Fits(const Json& member, const bool* /*variable*/) {
    return member.is_boolean();
}

// The comparison is made in double, which holds both int limits exactly: 2147483647 passes and
// 2147483648 is refused instead of wrapping. A number written as 3.0 is refused too, as it parses
// as a float.
bool Fits(const Json& member, const int* /*variable*/) {
    using Limits = std::numeric_limits<int>;
    return member.is_number_integer() && member.get<double>() >= Limits::min() && member.get<double>() <= Limits::max();
}

// Whole numbers are welcome here, so 3 fills a float; 1e39 is beyond its range and is refused.
bool Fits(const Json& member, const float* /*variable*/) {
    return member.is_number() && std::abs(member.get<double>()) <= std::numeric_limits<float>::max();
}

/// Calls `visit(name, member, variable)` for each field that `object` has a member for.
template <class Visit>
void ForEachMember(const Json& object, const RemoteFields& fields, Visit visit) {
    for (const RemoteField& field : fields) {
        if (const auto member = object.find(field.Name); member != object.end()) {
            std::visit([&](auto* variable) { visit(field.Name, *member, variable); }, field.Variable);
        }
    }
}

} // namespace

void ApplyRemoteValue(std::string_view json, const RemoteFields& fields) {
    if (json.empty()) {
        return;
    }
    const std::optional<Json> object = Engine::ParseJsonObject(json);
    if (!object) {
        throw BadRemoteValue("it is not a JSON object");
    }
    // A throw from this pass comes before the first write, which is what keeps the variables
    // untouched on failure.
    ForEachMember(*object, fields, [](std::string_view name, const Json& member, auto* variable) {
        if (!Fits(member, variable)) {
            throw BadRemoteValue(fmt::format("its member '{}' is of the wrong kind or out of range", name));
        }
    });
    ForEachMember(*object, fields,
                  [](std::string_view /*name*/, const Json& member, auto* variable) { member.get_to(*variable); });
}

std::string ToRemoteValue(const RemoteFields& fields) {
    Json object = Json::object();
    for (const RemoteField& field : fields) {
        std::visit([&](const auto* variable) { object[field.Name] = *variable; }, field.Variable);
    }
    return object.dump();
}

} // namespace Quillane::Core::Monetization
