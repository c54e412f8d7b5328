/*
 * Converts the text of authored fields into numbers, vectors, colours and layers, and keeps track
 * of which entries of a map a Describe has asked for. The Read overloads set the value or throw
 * through FailExpecting, and the container templates in the header call them for their items. Take
 * notes each name, and RejectUnknown compares the map's entries with those names, so it must come
 * after Describe.
 */
#include "engine/content/fields.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class Number>
void ReadNumber(const Field& field, Number& value, std::string_view kind) {
    const std::string& text = field.Text(kind);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `12px`, or `1.5` for an int, is
    // caught by `stop != end`. For a float it accepts `inf` and `nan`, which isfinite turns away.
    // A quoted number counts as text.
    if (error != std::errc() || stop != end || !std::isfinite(value) || field.Value().IsQuoted) {
        field.FailExpecting(kind);
    }
}

template <class Vector>
void ReadVector(const Field& field, Vector& value, std::string_view kind) {
    const auto count = static_cast<int>(field.Value().Children.size());
    if (!field.Value().IsList() || count < 2 || count > Vector::length()) {
        field.FailExpecting(kind);
    }
    // Only the written axes are set: `[1, 2]` read into (0, 0, 5) gives (1, 2, 5).
    for (int axis = 0; axis < count; ++axis) {
        Read(field.Child(field.Value().Children[axis]), value[axis]);
    }
}

} // namespace

void Read(const Field& field, bool& value) {
    value = field.IndexAmong(Names("false", "true")) == 1;
}

void Read(const Field& field, int& value) {
    ReadNumber(field, value, "a whole number");
}

void Read(const Field& field, float& value) {
    ReadNumber(field, value, "a number");
}

void Read(const Field& field, std::string& value) {
    value = field.Text();
}

void Read(const Field& field, Vec2& value) {
    ReadVector(field, value, "[x, y]");
}

void Read(const Field& field, Vec2Int& value) {
    ReadVector(field, value, "[x, y]");
}

void Read(const Field& field, Vec3& value) {
    ReadVector(field, value, "[x, y] or [x, y, z]");
}

void Read(const Field& field, Color& value) {
    const std::optional<Color> color = ParseColor(field.Value().Text);
    if (!color) {
        field.FailExpecting(R"(a colour, "#RRGGBB" or "#RRGGBBAA")");
    }
    value = *color;
}

void Read(const Field& field, Layer& value) {
    const std::optional<Layer> layer = Global<Layers>().Find(field.Value().Text);
    if (!layer) {
        field.FailExpecting("the name of a layer");
    }
    value = *layer;
}

void Read(const Field& field, LayerMask& value) {
    std::vector<Layer> layers;
    Read(field, layers);
    // The written list replaces the default mask instead of adding to it.
    value = {};
    for (const Layer layer : layers) {
        value.Add(layer);
    }
}

Fields::Fields(const Field& map) : _map(map) {
    if (!map.Value().IsMap() && !map.Value().IsNull()) {
        map.FailExpecting("a map of fields");
    }
}

std::optional<Field> Fields::Take(std::string_view name) {
    // Noted even when the entry is absent, so that RejectUnknown can list it. Only a view is kept,
    // so the text of `name` must outlive this object.
    _known.push_back(name);
    const Node* entry = _map.Value().Find(name);
    return entry && !entry->IsNull() ? std::optional(_map.Child(*entry)) : std::nullopt;
}

void Fields::Fail(std::string_view name, std::string_view message) const {
    const Node& map = _map.Value();
    const Node* entry = map.Find(name);
    // Lets the message for an entry that was not written give the map's line and the field's name.
    const Node absent{.Line = map.Line, .File = map.File, .Key = std::string(name)};
    _map.Child(entry ? *entry : absent).Fail(message);
}

void Fields::RejectUnknown() const {
    for (const Node& entry : _map.Value().Children) {
        if (std::ranges::find(_known, entry.Key) == _known.end()) {
            _map.Child(entry).Fail(_known.empty()
                                       ? "unknown field; there are none here"
                                       : fmt::format("unknown field; known are {}", fmt::join(_known, ", ")));
        }
    }
}

} // namespace Engine
