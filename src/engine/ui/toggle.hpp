#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/selectable.hpp"

namespace Engine {

/// A switch. It shows its state by having one of two objects active.
class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` when that is a change.
    void SetIsOn(bool isOn);

    Event<bool> OnValueChanged;

private:
    void Start() override { ShowState(); }
    void OnPressed() override { SetIsOn(!_isOn); }
    void ShowState();

    bool _isOn = true;
    Ref<GameObject> _whenOn;
    Ref<GameObject> _whenOff;
};

} // namespace Engine
