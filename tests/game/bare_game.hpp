#pragma once

#include "engine/services/i_event_collector.hpp"
#include "game/popups/base_popup.hpp"
#include "game/test_game.hpp"

namespace Testing {

/// The shipped first scene and services, around an empty menu, empty levels and blank popups. Level_1_Data leads to
/// Level_2_Data, the last. The popup of the request "Rating" is the object "RatingPopup", and so on.
class BareGame : public TestGame {
public:
    static constexpr const char* EmptyScene = "objects: [{name: Nothing}]";

    explicit BareGame(std::function<void(Engine::TypeTable&)> registerTypes = nullptr);

    /// Writes the request `name` and its template, which has `components` beside a canvas group.
    void WritePopup(const std::string& name, bool isQueued = true, const std::string& components = "BasePopup:");
    void Request(std::string_view name) const;
    /// The popups that show, from the bottom up.
    std::vector<std::string> OpenPopups() const;
    Quillane::Core::PopupManagement::BasePopup& Popup(const std::string& name) const;

    /// The loaded scenes, in the order of their loading.
    static std::vector<std::string> Scenes();

    /// The analytics events whose names begin with `prefix`, as in "level_start level_name=Level_1_Data".
    std::vector<std::string> Events(std::string_view prefix) const;

private:
    struct EventRecorder;
    std::shared_ptr<EventRecorder> _recorder;
};

} // namespace Testing
