#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"

namespace Quillane {

void RegisterInterfaceTypes(Engine::TypeTable& /*types*/) {}

} // namespace Quillane
