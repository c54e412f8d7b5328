/*
 * Declares the widget registration, for which the table's name alone is enough.
 */
#pragma once

namespace Engine {

class TypeTable;

void RegisterWidgetTypes(TypeTable& types);

} // namespace Engine
