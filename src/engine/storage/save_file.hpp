#pragma once

#include "engine/core/globals.hpp"
#include "engine/storage/durable_store.hpp"

namespace Engine {

/// The player's progress and settings: `Global<SaveFile>().Load("MusicEnabled", true)`.
class SaveFile : public DurableStore {
public:
    SaveFile() : DurableStore("save.json") {}
};

} // namespace Engine
