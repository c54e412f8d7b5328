#include "engine/core/tracked.hpp"

#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t NobodysGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> Generations{NobodysGeneration};
    std::vector<std::uint32_t> Free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

} // namespace

const std::uint32_t* Detail::liveGenerations = &NobodysGeneration;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(1);
        Detail::liveGenerations = slots.Generations.data();
    }
    _id = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (!_id.IsAlive()) {
        return;
    }
    Slots& slots = AllSlots();
    // A slot that has run out of generations is retired.
    if (++slots.Generations[_id.Slot] != std::numeric_limits<std::uint32_t>::max()) {
        slots.Free.push_back(_id.Slot);
    }
}

} // namespace Engine
