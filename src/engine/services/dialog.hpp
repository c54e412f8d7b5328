#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A page with which an outside service asks or tells the player something. It stands on the top object of a template,
/// which gives it the game's look.
class Dialog final : public Component {
public:
    /// Shows the template over every scene, with `detail` beside its authored texts, until one of its choices is
    /// pressed; gives the index of that one. Throws when the template cannot be made or has no dialog.
    static Future<int> Ask(std::string templateName, std::string_view detail);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Choose(int index);

    Ref<Label> _detail;
    std::vector<Ref<Button>> _choices;
    Future<int> _answer;
};

} // namespace Engine
