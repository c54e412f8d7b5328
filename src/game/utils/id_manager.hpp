#pragma once

#include "engine/core/tracked.hpp"

#include <map>
#include <set>
#include <string>

namespace Quillane::Utils {

/// The object ids that are in use in one scope. Ids are compared exactly, and the empty one is never in use.
class IDManager {
public:
    void RegisterID(const std::string& id);
    bool IsIDRegistered(const std::string& id) const { return _registeredIDs.contains(id); }

    /// Registers and returns the next free id of the form "Crate_0".
    std::string GenerateUniqueID(const Engine::Named& object);

private:
    std::set<std::string> _registeredIDs;
    std::map<std::string, int> _objectNameCounts;
};

} // namespace Quillane::Utils
