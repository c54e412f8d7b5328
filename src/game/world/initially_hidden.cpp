/*
 * Hides the visuals and disables the collider once, in Awake. A missing container is only warned
 * about, and the collider is still switched off.
 */
#include "game/world/initially_hidden.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"

namespace Quillane {

void InitiallyHidden::Describe(Fields& fields) {
    fields("visualsContainer", _visualsContainer);
    fields("mainCollider", _mainCollider);
}

void InitiallyHidden::Awake() {
    if (_visualsContainer) {
        _visualsContainer->SetActive(false);
    } else {
        Engine::Log::Warning(fmt::format("Visuals Container is not assigned on '{}'.", Name()), this);
    }
    if (Engine::Collider* collider = _mainCollider ? _mainCollider.Get() : GetComponent<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
    // With the component gone, nothing here can hide the object again after its reveal.
    Remove();
}

} // namespace Quillane
