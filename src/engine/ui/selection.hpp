#pragma once

#include "engine/ui/modal.hpp"

namespace Engine {

/// Works the widgets from the keyboard: `Global<Selection>()`. Tab and the arrows move the selection and Enter presses
/// it. A pointer never selects, so that Enter does not press what was merely clicked before.
class Selection final : public Tracked {
public:
    Selection();

    /// Follows the top modal, and lets go of what can no longer be reached.
    void Refresh();

    Selectable* Selected();
    void Clear();

    /// It is selected, and the keyboard is what the player used last.
    bool ShowsFocusOn(const Selectable& selectable) const { return _usesKeyboard && _selected.Get() == &selectable; }
    /// Enter went down on it and is still held.
    bool IsPressing(const Selectable& selectable) const { return _pressing.Get() == &selectable; }

private:
    void OnKeyChanged(KeyEvent event);
    void OnPointerChanged(const PointerEvent& event);
    void Navigate(Key key);
    void FollowModal(Modal* modal);

    Ref<Selectable> _selected;
    Ref<Selectable> _pressing;
    Ref<Modal> _modal;
    /// The selection from before the first modal came.
    Ref<Selectable> _selectionBehindModals;
    bool _usesKeyboard = false;
};

} // namespace Engine
