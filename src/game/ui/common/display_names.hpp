#pragma once

#include <string>
#include <string_view>

/// The names of records as the player reads them.
namespace Quillane::UI {

/// "LEVEL 1" for "Level_1_Data".
std::string LevelDisplayName(std::string_view recordName);
/// "Sticky" for "SkinData_Sticky".
std::string SkinDisplayName(std::string_view recordName);

} // namespace Quillane::UI
