#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One of up to 16 named groups of objects, for queries and for what collides with what.
enum class Layer : std::uint8_t { Default };

struct LayerMask {
    std::uint16_t Bits = 0;

    void Add(Layer layer) { Bits |= 1U << static_cast<unsigned>(layer); }
    bool Contains(Layer layer) const { return (Bits >> static_cast<unsigned>(layer) & 1U) != 0; }
};

/// The run's layers, reached as `Global<Layers>()` and filled from the record "Layers".
class Layers {
public:
    static constexpr std::size_t Capacity = 16;

    /// False when there is no room for another.
    bool Add(std::string name);
    std::optional<Layer> Find(std::string_view name) const;
    const std::string& NameOf(Layer layer) const { return _names[static_cast<std::size_t>(layer)]; }

    /// Keeps the colliders of two layers from touching and from triggering each other.
    void Separate(Layer first, Layer second);
    /// The layers whose colliders meet those of `layer`.
    LayerMask Meeting(Layer layer) const;

private:
    std::vector<std::string> _names{"Default"};
    std::array<LayerMask, Capacity> _separated;
};

} // namespace Engine
