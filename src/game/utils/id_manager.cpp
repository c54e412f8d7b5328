/*
 * Hands out ids that are unique among those registered here, so ids already in use have to be
 * registered before new ones are generated.
 */
#include "game/utils/id_manager.hpp"

#include "engine/core/log.hpp"

namespace Quillane::Utils {

void IDManager::RegisterID(const std::string& id) {
    if (!id.empty()) {
        _registeredIDs.insert(id);
    }
}

std::string IDManager::GenerateUniqueID(const Engine::Named& object) {
    const std::string& name = object.Name();
    int& counter = _objectNameCounts[name];
    std::string id;
    // With "Crate_0" registered by hand, the first call skips it and returns "Crate_1".
    while (id.empty() || IsIDRegistered(id)) {
        id = fmt::format("{0}_{1}", name, counter++);
    }
    RegisterID(id);
    Engine::Log::Info(fmt::format("Generated new ID: '{}' for object '{}'", id, name));
    return id;
}

} // namespace Quillane::Utils
