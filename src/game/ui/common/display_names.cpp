/*
 * Makes readable names by cutting a fixed piece out of a record's name: "Level_01_Data" becomes
 * "LEVEL 01", and "SkinData_Red" becomes "Red".
 */
#include "game/ui/common/display_names.hpp"

#include <cctype>

namespace Quillane::UI {
namespace {

std::string Without(std::string_view text, std::string_view piece) {
    std::string rest(text);
    for (std::size_t at = rest.find(piece); at != std::string::npos; at = rest.find(piece, at)) {
        rest.erase(at, piece.size());
    }
    return rest;
}

} // namespace

std::string LevelDisplayName(std::string_view recordName) {
    // Cut first, because the loop below changes the underscore and the case that the piece is
    // matched by.
    std::string name = Without(recordName, "_Data");
    for (char& letter : name) {
        letter = letter == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return name;
}

std::string SkinDisplayName(std::string_view recordName) {
    return Without(recordName, "SkinData_");
}

} // namespace Quillane::UI
