/*
 * Keeps live modals in a shared list and the game's keys muted while that list has entries.
 */
#include "engine/ui/modal.hpp"

#include "engine/content/fields.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/live_components.hpp"

namespace Engine {

void Modal::Describe(Fields& fields) {
    fields("mainButton", _mainButton);
}

void Modal::OnEnable() {
    Widget::OnEnable();
    Global<LiveList<Modal>>().Add(*this);
    Global<Input>().MuteGameKeys(true);
}

void Modal::OnDisable() {
    Widget::OnDisable();
    _selectionWhileCovered = nullptr;
    LiveList<Modal>& modals = Global<LiveList<Modal>>();
    // Comes before the check below, so that the last modal to go unmutes the keys.
    modals.Remove(*this);
    Global<Input>().MuteGameKeys(!modals.All().empty());
}

} // namespace Engine
