#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane::Core::Audio {

/// Owns routines on behalf of the audio service, which is no component and so can have none of its own.
class CoroutineRunner final : public Component {};

} // namespace Quillane::Core::Audio
