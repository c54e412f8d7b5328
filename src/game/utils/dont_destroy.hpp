#pragma once

#include "engine/scene/game_object.hpp"

namespace Quillane::Utils {

/// Has its object outlive the scene that it came with.
class DontDestroy : public Engine::Component {
private:
    void Awake() override { Object().KeepAcrossLoads(); }
};

} // namespace Quillane::Utils
