#pragma once

#include "engine/input/input_event.hpp"

// What a component implements to hear pointers, on a widget or on a world object with a collider. A pointer goes to the
// topmost thing under it, and from there up to the nearest object with a live handler.

namespace Engine {

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Hears the end of each press that began on it, wherever and however that ends.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Hears a press that began and ended on it.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Hears a pointer come onto it, pressed or not. A finger that lands on it enters before it is down.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~IPointerEnterHandler() = default;
};

} // namespace Engine
