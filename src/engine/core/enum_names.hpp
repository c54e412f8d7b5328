#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Engine {

/// An enumeration names its values, from 0 upwards, in a function beside it (a friend, when it is inside a class):
///
///     constexpr auto EnumNames(LoopType) { return Engine::Names("None", "Loop", "PingPong"); }
///
/// A set of flags names its bits, from the lowest upwards, in `FlagNames` instead.
template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> Names(Texts... names) {
    return {names...};
}

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

template <class T>
concept NamedFlags = std::is_enum_v<T> && requires(T value) { FlagNames(value); };

template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "?";
}

template <NamedFlags T>
constexpr bool HasFlag(T flags, T flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

/// A truth value as the log writes it.
constexpr std::string_view NameOf(bool value) {
    return value ? "True" : "False";
}

} // namespace Engine
