/*
 * Fills the type table by running its five partial lists in turn, starting with the core types.
 */
#include "game/installers/game_types.hpp"

namespace Quillane {

void RegisterGameTypes(Engine::TypeTable& types) {
    RegisterCoreTypes(types);
    RegisterPlayerTypes(types);
    RegisterLevelTypes(types);
    RegisterInterfaceTypes(types);
    RegisterServiceTypes(types);
}

} // namespace Quillane
