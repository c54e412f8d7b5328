#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// The name of a type with its namespaces, as in "Engine::Transform".
std::string QualifiedName(std::type_index type);

/// The name of a type without its namespaces, as in "Transform".
std::string SimpleName(std::type_index type);

} // namespace Engine
