#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Escapes `text` as RFC 3986 asks for data: letters, digits, `-._~` and whatever is in `kept` stay, and every other
/// byte becomes `%XX`.
std::string EscapeUrl(std::string_view text, std::string_view kept = "");

/// The `file:` address of a path.
std::string FileUrl(const std::string& path);

} // namespace Engine
