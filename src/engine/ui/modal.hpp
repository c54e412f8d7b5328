#pragma once

#include "engine/ui/selectable.hpp"

namespace Engine {

/// Marks a popup, an overlay or a wipe. While it is live, nothing that is drawn behind it can be pressed, by pointer or
/// by key, and the game's keys are muted. The topmost one takes the selection for its
/// `mainButton`, or else its first, and hands it back when it goes.
class Modal final : public Widget {
public:
    void Describe(Fields& fields) override;

    Selectable* MainButton() const { return _mainButton.Get(); }

private:
    friend class Selection;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Selectable> _mainButton;
    /// Its selection, for as long as another one is on top of it.
    Ref<Selectable> _selectionWhileCovered;
};

} // namespace Engine
