/*
 * Keeps the names of the layers, each at the index that is its `Layer` value, and for each layer a
 * mask of those it is separated from.
 */
#include "engine/scene/layer.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

bool Layers::Add(std::string name) {
    if (_names.size() == Capacity) {
        return false;
    }
    _names.push_back(std::move(name));
    return true;
}

std::optional<Layer> Layers::Find(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? std::nullopt : std::optional(static_cast<Layer>(found - _names.begin()));
}

void Layers::Separate(Layer first, Layer second) {
    _separated[static_cast<std::size_t>(first)].Add(second);
    _separated[static_cast<std::size_t>(second)].Add(first);
}

// Bits without a named layer are set too: a layer separated from 0 and 2 gets 0xFFFA.
LayerMask Layers::Meeting(Layer layer) const {
    return {static_cast<std::uint16_t>(~_separated[static_cast<std::size_t>(layer)].Bits)};
}

} // namespace Engine
