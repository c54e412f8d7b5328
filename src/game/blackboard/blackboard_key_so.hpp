#pragma once

#include "engine/content/fields.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane::Core {

/// Names a value on a `Blackboard`. Two keys are equal only when they are the same record.
class BlackboardKeySO : public Record {
public:
    void Describe(Fields& fields) override { fields("description", Description); }

    /// A note for authors.
    std::string Description;
};

} // namespace Quillane::Core
