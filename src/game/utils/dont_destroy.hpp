#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane::Utils {

/// Has its object outlive the scene that it came with.
class DontDestroy : public Component {
private:
    void Awake() override { Object().KeepAcrossLoads(); }
};

} // namespace Quillane::Utils
