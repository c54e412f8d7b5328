/*
 * Reads the group's alpha, by which `Adjust` fades its frame's tint.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/content/fields.hpp"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
}

} // namespace Engine
