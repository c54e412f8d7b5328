#pragma once

namespace Engine {
class TypeTable;
} // namespace Engine

namespace Olvar::Ruvelt::Vellor {

/// Adds the components and records of both samples.
void RegisterSampleTypes(Engine::TypeTable& types);

} // namespace Olvar::Ruvelt::Vellor
