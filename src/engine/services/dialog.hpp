#pragma once

#include "engine/async/completion_source.hpp"

#include <string>
#include <string_view>

namespace Engine {

/// A page with which an outside service asks or tells the player something. It is authored as a template, so that it
/// has the game's look.
class IDialog {
public:
    virtual ~IDialog() = default;

    /// Shows `detail` beside the authored texts, and gives the index of the button that is pressed. The page then goes.
    virtual Future<int> Ask(std::string_view detail) = 0;
};

/// Makes the dialog of that template, to outlive scene loads. Throws when the template is missing or has no dialog.
IDialog& OpenDialog(std::string templateName);

} // namespace Engine
