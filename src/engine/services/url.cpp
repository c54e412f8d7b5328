#include "engine/services/url.hpp"

#include <fmt/core.h>

#include <filesystem>

namespace Engine {

std::string EscapeUrl(std::string_view text, std::string_view kept) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos || kept.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string FileUrl(const std::string& path) {
    return "file://" + EscapeUrl(std::filesystem::absolute(path).string(), "/");
}

} // namespace Engine
