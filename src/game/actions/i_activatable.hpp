#pragma once

#include <string>

namespace Quillane::Core {

/// Something in a level that signals address by an object id.
class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual const std::string& GetObjectID() const = 0;
    virtual void SetObjectID(std::string newID) = 0;

    /// Ids are compared exactly, and the empty one names nothing.
    bool IsNamedBy(const std::string& id) const { return !id.empty() && id == GetObjectID(); }
};

} // namespace Quillane::Core
