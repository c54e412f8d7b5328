#include "engine/core/ref.hpp"

#include <stdexcept>

namespace Engine {

void Detail::ThrowMissingReference() {
    throw std::logic_error("A reference was used that is unset or whose target has been destroyed.");
}

} // namespace Engine
