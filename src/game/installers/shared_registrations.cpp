/*
 * Holds the registrations that more than one scope needs, as free functions that work on the
 * caller's builder. Records come from the global content by name and are registered as ready
 * instances, while the player's components are looked up in the scene's hierarchy.
 */
#include "game/installers/shared_registrations.hpp"

#include "engine/content/content.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/input/input_reader.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_status.hpp"
#include "game/player/strategies/platformer_movement.hpp"
#include "game/popups/ui_popup_registry_so.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Installers {

using Engine::Content;
using Engine::Global;

// A keyed signal takes two template arguments, the key type and the signal, so it cannot go
// through DeclareSignals, which passes one type for each declaration.
void DeclareKeyedSignals(Engine::ContainerBuilder& builder) {
    Olvar::Ruvelt::Vellor::SignalBus::DeclareSignal<std::string, ChangeScaleSignal>(builder);
}

void RegisterPopupRegistry(Engine::ContainerBuilder& builder) {
    // When the lookup finds nothing, no instance is registered and the function returns normally,
    // so the caller learns of it from the log alone.
    if (const auto registry =
            Global<Content>().FindRecord<PopupManagement::UIPopupRegistrySO>("Data/UIPopupRegistry")) {
        builder.RegisterInstance(*registry);
        Log::Info("UIPopupRegistrySO loaded successfully.");
    } else {
        Log::Error("FATAL: UIPopupRegistrySO not found in 'Assets/Resources/Data/'!");
    }
}

void RegisterInputReader(Engine::ContainerBuilder& builder) {
    if (const auto reader = Global<Content>().FindRecord<Input::InputReader>("InputReader")) {
        // The dereference registers the record itself rather than the handle that FindRecord
        // returned.
        builder.RegisterInstance(*reader);
    } else {
        Log::Error("The record 'InputReader' is not in the content.");
    }
}

void RegisterPlayerComponents(Engine::ContainerBuilder& builder) {
    Engine::RegisterComponentInHierarchy<Player::PlatformerMovement>(builder);
    Engine::RegisterComponentInHierarchy<Player::PlayerStatus>(builder);
    Engine::RegisterComponentInHierarchy<Player::PlayerAnimator>(builder);
}

} // namespace Quillane::Core::Installers
