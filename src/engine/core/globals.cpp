#include "engine/core/globals.hpp"

#include "engine/core/type_name.hpp"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    void** Slot;
    std::shared_ptr<void> Value;
};

/// Empty while no engine runs.
std::optional<std::vector<Entry>> entries;

} // namespace

Globals::Globals() {
    if (entries) {
        throw std::logic_error("Only one engine can run at a time.");
    }
    entries.emplace();
}

Globals::~Globals() {
    while (!entries->empty()) {
        const Entry newest = std::move(entries->back());
        entries->pop_back();
        *newest.Slot = nullptr;
    }
    entries.reset();
}

void Detail::KeepGlobal(void*& slot, std::shared_ptr<void> value) {
    if (!entries) {
        throw std::logic_error("The engine is not running.");
    }
    slot = value.get();
    entries->push_back({&slot, std::move(value)});
}

void Detail::ThrowNotProvided(std::type_index type) {
    throw std::logic_error("Nothing was provided for " + QualifiedName(type) + ".");
}

} // namespace Engine
