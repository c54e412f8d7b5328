#pragma once

#include "engine/core/globals.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class TypeTable;

struct RuntimeOptions {
    /// Searched with all their subfolders; a file in a later one replaces the file of its name in an earlier one.
    std::vector<std::string> ContentFolders;
    /// Where the save file and the rest of the device's state live.
    std::string DataFolder;
    /// Adds the program's components and records to the engine's.
    std::function<void(TypeTable&)> RegisterTypes;
    std::uint32_t Seed = 1;
};

/// One run of the engine. Make it, provide the devices, load a first scene with `LoadSceneNow`, and call `Frame` for as
/// long as it should run. Everything ends with it; there is one at a time.
class Runtime {
public:
    /// Throws a `ContentError` when a content folder cannot be used.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs one frame that took `seconds`. Whoever wants to see it calls `DrawFrame` afterwards.
    void Frame(double seconds);

private:
    Globals _globals;
};

} // namespace Engine
