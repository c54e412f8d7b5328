#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class StoredFields;

/// A plain record that is stored as its fields by name. It names them once, for reading and writing alike:
///
///     void Describe(Engine::StoredFields& fields) { fields("DeathCount", DeathCount); }
template <class T>
concept StoredRecord = requires(T record, StoredFields& fields) { record.Describe(fields); };

/// Carries values into or out of one JSON object. A field that is absent, of another kind or out of range is not read,
/// and so keeps the value that it had.
class StoredFields {
public:
    static StoredFields Reading(const nlohmann::json& object) { return {&object, nullptr}; }
    static StoredFields Writing(nlohmann::json& object) { return {nullptr, &object}; }

    void operator()(std::string_view name, bool& value);
    void operator()(std::string_view name, std::int32_t& value);
    void operator()(std::string_view name, std::int64_t& value);
    void operator()(std::string_view name, std::string& value);
    void operator()(std::string_view name, std::set<std::string>& value);
    void operator()(std::string_view name, std::map<std::string, std::int32_t>& value);
    void operator()(std::string_view name, std::map<std::string, std::string>& value);

    template <StoredRecord T>
    void operator()(std::string_view name, T& record) {
        if (std::optional<StoredFields> fields = Enter(name)) {
            record.Describe(*fields);
        }
    }

private:
    StoredFields(const nlohmann::json* source, nlohmann::json* target) : _source(source), _target(target) {}

    template <class T>
    void Carry(std::string_view name, T& value);
    std::optional<StoredFields> Enter(std::string_view name);

    const nlohmann::json* _source;
    nlohmann::json* _target;
};

} // namespace Engine
