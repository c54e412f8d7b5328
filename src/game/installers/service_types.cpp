#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"

namespace Quillane {

void RegisterServiceTypes(Engine::TypeTable& /*types*/) {}

} // namespace Quillane
