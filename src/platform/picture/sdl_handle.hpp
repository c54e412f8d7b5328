#pragma once

#include <memory>
#include <string_view>

namespace Platform {

/// Owns something that SDL made, together with the function that frees it.
template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

/// Throws `std::runtime_error` with what failed and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Takes over the result of an SDL call, and throws when there is none.
template <class T>
SdlHandle<T> Own(T* made, void (*free)(T*), std::string_view failure) {
    if (!made) {
        ThrowSdlError(failure);
    }
    return {made, free};
}

} // namespace Platform
