#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane::Core {
class Blackboard;
} // namespace Quillane::Core

namespace Quillane::Core::Signals::ScriptableObjects {

/// Fires one signal with authored values.
class BaseSignalSO : public Record {
public:
    /// `blackboard`, that of the zone which fires it, may replace some of the values.
    virtual void Fire(SignalBus& bus, const Blackboard* blackboard) const = 0;
    void Fire(SignalBus& bus) const { Fire(bus, nullptr); }
};

} // namespace Quillane::Core::Signals::ScriptableObjects
