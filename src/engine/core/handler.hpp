#pragma once

#include "engine/core/ref.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace Engine {

/// What makes two handlers equal: their target and their function.
struct HandlerId {
    Identity Target;
    std::array<std::uintptr_t, 2> Function{};

    bool operator==(const HandlerId&) const = default;
};

namespace Detail {
/// A value for `HandlerId::Function` that no member function and no other closure has.
std::array<std::uintptr_t, 2> NextClosureKey();
} // namespace Detail

template <class Signature>
class Handler;

/// A function to call on a target, for as long as that target lives: `{this, &Door::OnKnock}`.
///
/// Two handlers made from the same object and member function are equal. One made from a closure, as in
/// `{this, [this] { Open(); }}`, equals only its own copies. A handler with no result drops that of its function.
template <class Result, class... Args>
class Handler<Result(Args...)> {
public:
    Handler() = default;

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Target*, Args...>
    Handler(Target* target, Method method)
        : _id{IdentityOf(*target)},
          _call([target, method](Args... args) { return (target->*method)(std::forward<Args>(args)...); }) {
        static_assert(sizeof method <= sizeof _id.Function);
        std::memcpy(_id.Function.data(), &method, sizeof method);
    }

    template <class Target, std::invocable<Args...> Closure>
        requires std::is_class_v<Closure>
    Handler(Target* target, Closure closure)
        : _id{IdentityOf(*target), Detail::NextClosureKey()}, _call(std::move(closure)) {}

    const HandlerId& Id() const { return _id; }

    /// False for an empty handler, and once the target is gone.
    explicit operator bool() const { return _id.Target.IsAlive(); }

    /// Calls the function, unless the handler tests false.
    Result operator()(Args... args) const { return *this ? _call(std::forward<Args>(args)...) : Result(); }

    bool operator==(const Handler& other) const { return _id == other._id; }

private:
    HandlerId _id;
    std::function<Result(Args...)> _call;
};

} // namespace Engine

template <>
struct std::hash<Engine::HandlerId> {
    std::size_t operator()(const Engine::HandlerId& id) const {
        return (std::hash<Engine::Identity>{}(id.Target) * 31 + id.Function[0]) * 31 + id.Function[1];
    }
};
