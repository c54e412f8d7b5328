/*
 * Turns a parameter of any held type into text, with the branch for each type chosen at compile
 * time.
 */
#include "game/analytics/base_analytics_event.hpp"

#include "engine/core/enum_names.hpp"

#include <fmt/core.h>

#include <concepts>

namespace Quillane::Core::Analytics {

std::string TextOf(const ParameterValue& value) {
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
            return "null";
        } else if constexpr (std::same_as<T, bool>) {
            // Handled apart from the numbers, because fmt would write "true" in small letters.
            return std::string(Engine::NameOf(held));
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(text, value);
}

} // namespace Quillane::Core::Analytics
