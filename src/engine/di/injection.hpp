#pragma once

#include "engine/di/resolver.hpp"

#include <concepts>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

// How a container fills the parameters of a service's constructor, or of a component's `Construct`:
//
//     T&, const T&      the registered T; an error when there is none
//     T*                the registered T, or null
//     std::vector<T*>   everything registered as T
//     Resolver&         the container itself

namespace Engine {
namespace Detail {

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T*>> = true;

/// The arguments of one call.
class Arguments {
public:
    explicit Arguments(Resolver& resolver, std::span<const GivenParameter> given = {})
        : _resolver(resolver), _given(given) {}

    template <class T>
    T& Get() {
        for (const GivenParameter& parameter : _given) {
            if (parameter.Type == typeid(T)) {
                return *static_cast<T*>(parameter.Supply(_resolver));
            }
        }
        if constexpr (std::same_as<T, Resolver>) {
            return _resolver;
        } else if constexpr (std::is_pointer_v<T>) {
            return Keep(_resolver.TryResolve<std::remove_pointer_t<T>>());
        } else if constexpr (IsList<T>) {
            return Keep(_resolver.ResolveAll<std::remove_pointer_t<typename T::value_type>>());
        } else {
            return _resolver.Resolve<T>();
        }
    }

private:
    template <class T>
    T& Keep(T value) {
        return *static_cast<T*>(_temporaries.emplace_back(std::make_shared<T>(std::move(value))).get());
    }

    Resolver& _resolver;
    std::span<const GivenParameter> _given;
    std::vector<std::shared_ptr<void>> _temporaries;
};

/// Turns into whatever a constructor of `Built` asks for, which is how its parameter types are found out.
template <class Built>
struct AnyArgument {
    template <class T>
        requires(!std::same_as<std::remove_cv_t<T>, Built>)
    operator T&() const {
        return Source.Get<std::remove_cv_t<T>>();
    }

    Arguments& Source;
};

/// Calls the constructor of `T` with the fewest parameters, adding one stand-in at a time until one fits.
template <class T, class... StandIns>
std::shared_ptr<T> Build(Arguments& arguments) {
    static_assert(sizeof...(StandIns) <= 12, "This type has no public constructor that a container can call.");
    if constexpr (std::is_constructible_v<T, StandIns...>) {
        // Braces, so that the dependencies are made from left to right.
        return std::shared_ptr<T>(new T{StandIns{arguments}...});
    } else {
        return Build<T, StandIns..., AnyArgument<T>>(arguments);
    }
}

template <class Target, class Class, class... Parameters>
void CallInjected(Target& target, void (Class::*method)(Parameters...), Resolver& resolver) {
    Arguments arguments(resolver);
    std::apply([&](auto&... values) { (target.*method)(values...); },
               std::tuple<std::remove_cvref_t<Parameters>&...>{arguments.Get<std::remove_cvref_t<Parameters>>()...});
}

} // namespace Detail

/// A class asks for its services with a public `Construct`. A base class whose subclasses have a `Construct` of their
/// own, which would hide it, names its method `ConstructBase`.
template <class T>
concept Injectable = requires { &T::Construct; } || requires { &T::ConstructBase; };

template <Injectable T>
void Inject(T& target, Resolver& resolver) {
    if constexpr (requires { &T::ConstructBase; }) {
        Detail::CallInjected(target, &T::ConstructBase, resolver);
    }
    if constexpr (requires { &T::Construct; }) {
        Detail::CallInjected(target, &T::Construct, resolver);
    }
}

} // namespace Engine
