#pragma once

#include "engine/core/enum_names.hpp"

namespace Engine {

/// A key by its place on the keyboard, whatever the layout prints on it.
enum class Key { W, A, S, D, Space, Enter, Tab, Left, Right, Up, Down, Shift };

constexpr auto EnumNames(Key) {
    return Names("W", "A", "S", "D", "Space", "Enter", "Tab", "Left", "Right", "Up", "Down", "Shift");
}

inline constexpr std::size_t KeyCount = EnumNames(Key{}).size();

} // namespace Engine
