#pragma once

namespace Engine {

class TypeTable;

/// Adds the engine's own components and records.
void RegisterEngineTypes(TypeTable& types);

} // namespace Engine
