#pragma once

namespace Engine {
class TypeTable;
} // namespace Engine

namespace Quillane {

/// The scene that a launch begins with.
inline constexpr const char* FirstScene = "Boot";

/// Adds every component and record of the game that content may name.
void RegisterGameTypes(Engine::TypeTable& types);

// The lists that it is made of, each in a file of its own.

void RegisterCoreTypes(Engine::TypeTable& types);
void RegisterPlayerTypes(Engine::TypeTable& types);
void RegisterLevelTypes(Engine::TypeTable& types);
void RegisterInterfaceTypes(Engine::TypeTable& types);
void RegisterServiceTypes(Engine::TypeTable& types);

} // namespace Quillane
