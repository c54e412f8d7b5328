#include "game/installers/game_types.hpp"

#include "engine/content/type_table.hpp"

namespace Quillane {

void RegisterPlayerTypes(Engine::TypeTable& /*types*/) {}

} // namespace Quillane
