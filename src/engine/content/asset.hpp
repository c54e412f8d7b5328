#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A file of the content.
struct ContentFile {
    /// Its name without folder and extension.
    std::string Name;
    std::string Path;

    /// All its bytes. Throws a `ContentError` when it cannot be read.
    std::string Read() const;
};

/// What has been made of a file, shared by all who use it. `T` has a `static constexpr` text `Extension`, as in ".svg",
/// and a constructor from a `ContentFile`.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace Engine
