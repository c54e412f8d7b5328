/*
 * A small playable setup is written as content files: a menu, two levels, and four popups with the
 * registries that refer to them. The helpers then fire popup requests and report which popups are
 * active, which scenes are loaded and which analytics events were logged. A popup request and its
 * prefab share a stem, so WritePopup, Request and Popup must be given the same name.
 */
#include "game/bare_game.hpp"

#include "engine/content/type_table.hpp"

#include <fmt/core.h>

namespace Testing {

using namespace Quillane::Core::PopupManagement;

struct BareGame::EventRecorder : Engine::IEventCollector {
    // Each event becomes one line, its name followed by " key=value" for each parameter in the
    // order given, whichever type the variant holds.
    void LogEvent(const std::string& name, const std::vector<Engine::EventParameter>& parameters) override {
        std::string& line = Lines.emplace_back(name);
        for (const Engine::EventParameter& parameter : parameters) {
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.Name, value); },
                       parameter.Value);
        }
    }

    std::vector<std::string> Lines;
};

BareGame::BareGame(std::function<void(Engine::TypeTable&)> registerTypes)
    : TestGame([registerTypes](Engine::TypeTable& types) {
          types.Add<BasePopup>();
          // Calling an empty std::function throws, and the default argument is null, hence the
          // check.
          if (registerTypes) {
              registerTypes(types);
          }
      }),
      _recorder(std::make_shared<EventRecorder>()) {
    // The recorder is shared with the services, so events stay readable through _recorder.
    Engine::Provide<Engine::IEventCollector>(_recorder);
    WriteScene("MainMenu", EmptyScene);
    WriteScene("Level_1", EmptyScene, "nextScene: Level_2_Data");
    WriteScene("Level_2", EmptyScene);
    Write("SceneRegistry", "!SceneRegistrySO {scenes: [MainMenu_Data, Level_1_Data, Level_2_Data]}");
    for (const char* name : {"Death", "Pause", "ComingSoon", "Rating"}) {
        WritePopup(name);
    }
    Write("UIPopupRegistry", R"(!UIPopupRegistrySO
deathScreenPopupRequest: Death
pauseMenuRequest: Pause
comingSoonPopupRequest: ComingSoon
ratingPopupRequest: Rating)");
}

void BareGame::WritePopup(const std::string& name, bool isQueued, const std::string& components) {
    Write(name + "Popup", "CanvasGroup:\n" + components);
    // The doubled braces yield literal ones, and fmt writes the bool as true or false.
    Write(name, fmt::format("!PopupRequestSO {{prefab: {}Popup, isQueued: {}}}", name, isQueued));
}

void BareGame::Request(std::string_view name) const {
    Bus().Fire(Quillane::ShowPopupSignal{.PopupData = Record<PopupRequestSO>(name)});
}

std::vector<std::string> BareGame::OpenPopups() const {
    std::vector<std::string> names;
    for (const auto& popup : Find("PopupContainer").Children()) {
        // Inactive children of the container are left out, so a popup that is merely hidden does
        // not count as open.
        if (popup->IsActive()) {
            names.push_back(popup->Name());
        }
    }
    return names;
}

BasePopup& BareGame::Popup(const std::string& name) const {
    return Find<BasePopup>(name + "Popup");
}

std::vector<std::string> BareGame::Scenes() {
    std::vector<std::string> names;
    for (const auto& scene : Engine::Global<Engine::World>().Scenes()) {
        names.push_back(scene->Name());
    }
    return names;
}

std::vector<std::string> BareGame::Events(std::string_view prefix) const {
    // Filtering works on a copy, so the full record is kept for later calls with other prefixes.
    std::vector<std::string> lines = _recorder->Lines;
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
}

} // namespace Testing
