/*
 * Binds a request's prefab and its queue flag to their content names.
 */
#include "game/popups/popup_request_so.hpp"

#include "engine/content/fields.hpp"

namespace Quillane::Core::PopupManagement {

void PopupRequestSO::Describe(Fields& fields) {
    fields("prefab", Prefab);
    fields("isQueued", IsQueued);
}

} // namespace Quillane::Core::PopupManagement
