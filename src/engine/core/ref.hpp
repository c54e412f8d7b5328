#pragma once

#include "engine/core/tracked.hpp"

#include <concepts>
#include <type_traits>

namespace Engine {

/// The identity of `object`, which may be seen through an interface of a tracked class.
template <class T>
Identity IdentityOf(const T& object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return object.Id();
    } else {
        return dynamic_cast<const Tracked&>(object).Id();
    }
}

namespace Detail {
[[noreturn]] void ThrowMissingReference();
} // namespace Detail

/// A weak reference: it tests false while it is unset and once its target has been destroyed. Using a missing one
/// throws. `T` is a tracked class, or an interface that a tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _id(target ? IdentityOf(*target) : Identity{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// The target, or null when it is missing. Good until the end of the frame.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    Identity Id() const { return _id; }

    /// The same target as another of its types; missing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) {
            Detail::ThrowMissingReference();
        }
        return *_target;
    }

    /// Compares identities, so a reference to a destroyed object equals neither an unset one nor a newer object.
    friend bool operator==(const Ref& left, const Ref& right) { return left._id == right._id; }

private:
    T* _target = nullptr;
    Identity _id;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<Engine::Identity>{}(ref.Id()); }
};
