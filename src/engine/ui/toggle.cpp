/*
 * Keeps an on or off state, which a press flips, and mirrors it in two optional objects.
 */
#include "engine/ui/toggle.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
}

void Toggle::SetIsOn(bool isOn) {
    // Stored before anything else runs, so listeners already see the new state.
    if (std::exchange(_isOn, isOn) != isOn) {
        ShowState();
        OnValueChanged.Raise(isOn);
    }
}

void Toggle::ShowState() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

} // namespace Engine
