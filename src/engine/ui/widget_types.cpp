/*
 * Makes the UI component types known to a type table, with one Add for each.
 */
#include "engine/ui/widget_types.hpp"

#include "engine/content/type_table.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/modal.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace Engine {

// Selectable is not among them, as its pure virtual OnPressed rules out instances; its subclasses
// are added instead.
void RegisterWidgetTypes(TypeTable& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<GridLayout>();
    types.Add<Image>();
    types.Add<Label>();
    types.Add<Modal>();
    types.Add<RectTransform>();
    types.Add<ScrollView>();
    types.Add<Slider>();
    types.Add<Toggle>();
}

} // namespace Engine
