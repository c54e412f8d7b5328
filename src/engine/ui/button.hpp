/*
 * Turns a press, as `Selectable` reports it, into an event for listeners.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/selectable.hpp"

namespace Engine {

class Button final : public Selectable {
public:
    Event<> OnClick;

private:
    void OnPressed() override { OnClick.Raise(); }
};

} // namespace Engine
