/*
 * Keeps an identifier for the device and turns the platform's reports into events, which are
 * raised only when the reported state differs from the last one.
 */
#include "engine/services/device.hpp"

#include "engine/core/raise_guarded.hpp"
#include "engine/storage/durable_store.hpp"

#include <random>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view IdentifierKey = "Identifier";

/// Not from the run's seeded draws: two devices must differ, and asking must not change what the game draws next.
std::string DrawIdentifier() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace

const std::string& Device::UniqueIdentifier() {
    // Once the member is filled, later calls skip the store. An empty text from the store leads to
    // a fresh draw; should saving it fail, it still holds for this run.
    if (_identifier.empty()) {
        DurableStore store("device.json");
        _identifier = store.Load(IdentifierKey, "");
        if (_identifier.empty()) {
            _identifier = DrawIdentifier();
            store.Save(IdentifierKey, _identifier);
        }
    }
    return _identifier;
}

void Device::ReportFocus(bool hasFocus) {
    // The new state is stored before handlers run, so a handler that asks for it again by
    // reporting the same value raises nothing.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        RaiseGuarded(FocusChanged, hasFocus);
    }
}

void Device::ReportPause(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        RaiseGuarded(PauseChanged, isPaused);
    }
}

void Device::ReportQuit() {
    if (!std::exchange(_isQuitting, true)) {
        RaiseGuarded(Quitting);
    }
}

} // namespace Engine
