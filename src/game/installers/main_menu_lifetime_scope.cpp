/*
 * Configure registers the MainMenuController found in the scene's hierarchy, so the container can
 * hand it out.
 */
#include "game/installers/main_menu_lifetime_scope.hpp"

#include "game/ui/main_menu/main_menu_controller.hpp"

namespace Quillane {

void MainMenuLifetimeScope::Configure(Engine::ContainerBuilder& builder) {
    Engine::RegisterComponentInHierarchy<MainMenuController>(builder);
}

} // namespace Quillane
