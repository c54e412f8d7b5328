#pragma once

#include "engine/content/asset.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// A widget that a click or the Enter key presses. It and its descendants grow a little under the mouse, sink while
/// pressed and fade while not interactable; its focus ring shows while the keyboard has it selected.
class Selectable : public Widget,
                   public IPointerEnterHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// The keyboard's selection passes it by.
    bool IsPointerOnly() const { return _isPointerOnly; }

    /// Does what a click does, if it is live and interactable.
    void Press();

    void Adjust(WidgetFrame& frame) const override;
    void DrawOver(DrawList& list, const WidgetFrame& frame) override;
    bool TakesPointers() const override { return true; }

protected:
    virtual void OnPressed() = 0;

private:
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool _isInteractable = true;
    bool _isPointerOnly = false;
    /// How far its children sink while it is pressed, in reference pixels. At 0 it shrinks instead.
    float _pressDepth = 0;
    /// A nine-slice, drawn `_focusMargin` outside its rectangle.
    Asset<Sprite> _focusRing;
    Color _focusColor;
    float _focusMargin = 8;

    int _pointersOver = 0;
    int _pointersDown = 0;
};

} // namespace Engine
