/*
 * Moves values between variables and the members of one JSON object, in the direction given by
 * whichever of the two pointers is set. The overloads forward to `Carry`, which writes
 * unconditionally but reads only what `Holds` has approved. Nested records go through `Enter`,
 * whose result points into the same document, so that document must outlive it.
 */
#include "engine/storage/stored_fields.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Whether `json` converts to a `T` without loss.
template <class T>
bool Holds(const Json& json) {
    // This has to come first, because `bool` also counts as `std::integral`, and `std::in_range`
    // does not accept it.
    if constexpr (std::same_as<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::integral<T>) {
        // Unsigned numbers are tested as such, since those from 2^63 up would wrap in a signed
        // type. For an `int32_t`, 3000000000 is refused, and so is 1.0, which is stored as a
        // float.
        return json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    } else if constexpr (std::same_as<T, std::string>) {
        return json.is_string();
    } else if constexpr (requires { typename T::mapped_type; }) {
        // One unfit member refuses the whole container, so it is never half read.
        return json.is_object() && std::all_of(json.begin(), json.end(), Holds<typename T::mapped_type>);
    } else {
        return json.is_array() && std::all_of(json.begin(), json.end(), Holds<typename T::value_type>);
    }
}

} // namespace

template <class T>
void StoredFields::Carry(std::string_view name, T& value) {
    if (_target) {
        (*_target)[name] = value;
    } else if (const auto field = _source->find(name); field != _source->end() && Holds<T>(*field)) {
        value = field->get<T>();
    }
}

void StoredFields::operator()(std::string_view name, bool& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::int32_t& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::int64_t& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::string& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::set<std::string>& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::map<std::string, std::int32_t>& value) {
    Carry(name, value);
}

void StoredFields::operator()(std::string_view name, std::map<std::string, std::string>& value) {
    Carry(name, value);
}

std::optional<StoredFields> StoredFields::Enter(std::string_view name) {
    if (_target) {
        // Assigning an empty object first drops whatever the member held before.
        return Writing((*_target)[name] = Json::object());
    }
    const auto field = _source->find(name);
    return field != _source->end() && field->is_object() ? std::optional(Reading(*field)) : std::nullopt;
}

} // namespace Engine
