#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Engine {

/// Owns what would otherwise be static, so that it all ends with the engine, newest first, and the next launch in the
/// same process starts afresh. There is one at a time, and the `Runtime` has it.
class Globals {
public:
    Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals();
};

namespace Detail {
template <class T>
inline void* globalSlot = nullptr;

void KeepGlobal(void*& slot, std::shared_ptr<void> value);
[[noreturn]] void ThrowNotProvided(std::type_index type);
} // namespace Detail

/// Makes `value` this run's `Global<T>()`. It is how the platform puts a device behind an interface.
template <class T>
T& Provide(std::shared_ptr<std::type_identity_t<T>> value) {
    T& provided = *value;
    Detail::KeepGlobal(Detail::globalSlot<T>, std::move(value));
    return provided;
}

/// This run's one `T`, or null while there is none.
template <class T>
T* FindGlobal() {
    return static_cast<T*>(Detail::globalSlot<T>);
}

/// This run's one `T`: the provided one, or else a default one made at first use. Throws when it can be neither.
template <class T>
T& Global() {
    if (T* value = FindGlobal<T>()) [[likely]] {
        return *value;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>(std::make_shared<T>());
    } else {
        Detail::ThrowNotProvided(typeid(T));
    }
}

} // namespace Engine
