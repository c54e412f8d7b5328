#pragma once

#include "engine/content/content.hpp"
#include "engine/content/field.hpp"
#include "engine/core/color.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/game_object.hpp"

#include <optional>
#include <string>
#include <vector>

// A type can be an authored field if there is a `Read(const Field&, T&)` for it, here or in its own namespace, or if it
// has a `Describe(Fields&)`. docs/content.md shows how each kind of value is written.

namespace Engine {

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, std::string& value);
void Read(const Field& field, Vec2& value);
void Read(const Field& field, Vec2Int& value);
/// Keeps z when only x and y are written.
void Read(const Field& field, Vec3& value);
void Read(const Field& field, Color& value);
void Read(const Field& field, Layer& value);
void Read(const Field& field, LayerMask& value);

/// The entries of one map, offered to a `Describe`. An entry that nobody names is an error.
class Fields {
public:
    explicit Fields(const Field& map);

    /// Reads the entry `name` into `value`, which keeps its default when the entry is absent or empty.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const std::optional<Field> field = Take(name)) {
            Read(*field, value);
        }
    }

    /// The same, but the entry must be written.
    template <class T>
    void Required(std::string_view name, T& value) {
        const std::optional<Field> field = Take(name);
        if (!field) {
            Fail(name, "it must be given");
        }
        Read(*field, value);
    }

    /// The entry `name`, to be read by hand; none when it is absent or empty.
    std::optional<Field> Take(std::string_view name);
    /// Rejects a value that is of the right kind but makes no sense.
    [[noreturn]] void Fail(std::string_view name, std::string_view message) const;
    void RejectUnknown() const;

private:
    const Field& _map;
    std::vector<std::string_view> _known;
};

template <class T>
void ReadFields(const Field& map, T& described) {
    Fields fields(map);
    described.Describe(fields);
    fields.RejectUnknown();
}

template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
void Read(const Field& field, T& value) {
    ReadFields(field, value);
}

template <NamedEnum T>
void Read(const Field& field, T& value) {
    value = static_cast<T>(field.IndexAmong(EnumNames(value)));
}

template <NamedFlags T>
void Read(const Field& field, T& value) {
    unsigned bits = 0;
    for (const Field& item : field.Items()) {
        bits |= 1U << item.IndexAmong(FlagNames(value));
    }
    value = static_cast<T>(bits);
}

/// An empty item keeps the default of `T`.
template <class T>
void Read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Field& item : field.Items()) {
        T& value = values.emplace_back();
        if (!item.Value().IsNull()) {
            Read(item, value);
        }
    }
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
    Read(field, value.emplace());
}

template <class T>
void Read(const Field& field, Asset<T>& asset) {
    asset = Global<Content>().Load<T>(field.FileName(T::Extension));
}

/// A record, an object, or a component (also through one of its interfaces).
template <class T>
void Read(const Field& field, Ref<T>& target) {
    target = nullptr;
    if constexpr (std::derived_from<T, Record>) {
        target = dynamic_cast<T*>(&field.GetRecord(typeid(T)));
    } else if constexpr (std::same_as<T, GameObject>) {
        target = &field.Object();
    } else {
        for (Component* component : field.Components()) {
            target = target ? target : Ref<T>(dynamic_cast<T*>(component));
        }
    }
    if (!target) {
        field.FailExpecting("a " + SimpleName(typeid(T)));
    }
}

} // namespace Engine
