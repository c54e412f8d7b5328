#pragma once

#include "engine/core/globals.hpp"
#include "engine/storage/durable_store.hpp"

namespace Engine {

/// Whole numbers by key, kept apart from the save file: `Global<Preferences>()`.
class Preferences {
public:
    int GetInt(std::string_view key, int fallback = 0) const { return _store.Load(key, fallback); }

    /// Changes the value in memory only, until the next `Save`.
    void SetInt(std::string_view key, int value) { _store.Set(key, value); }

    /// Tells whether all values have reached the disk.
    bool Save() { return _store.Flush(); }

private:
    DurableStore _store{"preferences.json"};
};

} // namespace Engine
