#pragma once

#include "engine/content/fields.hpp"

#include <string>

namespace Quillane::Core {

/// Names a value on a `Blackboard`. Two keys are equal only when they are the same record.
class BlackboardKeySO : public Engine::Record {
public:
    void Describe(Engine::Fields& fields) override { fields("description", Description); }

    /// A note for authors.
    std::string Description;
};

} // namespace Quillane::Core
