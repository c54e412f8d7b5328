#pragma once

#include "engine/content/prefab.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Core::PopupManagement {

class BasePopup;

/// Names a popup: fire it in a `ShowPopupSignal`, and know it again in the `ClosePopupSignal`.
class PopupRequestSO : public Record {
public:
    void Describe(Fields& fields) override;

    Engine::Prefab<BasePopup> Prefab;
    /// It waits for the queued popup before it to close, and has the overlay behind it. Else it shows at once, on top.
    bool IsQueued = true;
};

} // namespace Quillane::Core::PopupManagement
