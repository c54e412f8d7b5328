/*
 * Keeps types under their names and finds them by name or by C++ type, the latter by searching
 * through the entries.
 */
#include "engine/content/type_table.hpp"

#include "engine/core/type_name.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {

const TypeTable::Entry* TypeTable::Find(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

const TypeTable::Entry* TypeTable::Find(std::type_index type) const {
    const auto found = std::ranges::find_if(_entries, [&](const auto& entry) { return entry.second.Type == type; });
    return found == _entries.end() ? nullptr : &found->second;
}

void TypeTable::Insert(Entry entry) {
    if (entry.Name.empty()) {
        entry.Name = SimpleName(entry.Type);
    }
    // The entry is copied rather than moved, because the error message still needs its name.
    if (!_entries.emplace(entry.Name, entry).second) {
        throw std::logic_error("Two types are named '" + entry.Name + "'.");
    }
}

} // namespace Engine
