#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Has its object start unseen and untouchable, until an action reveals it. It then removes itself.
class InitiallyHidden : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<GameObject> _visualsContainer;
    /// Its own when missing.
    Ref<Engine::Collider> _mainCollider;
};

} // namespace Quillane
