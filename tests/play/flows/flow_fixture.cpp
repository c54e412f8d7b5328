/*
 * Writes a set of small levels and their records into a temporary content folder, launches the
 * headless game on them and offers the tests short moves such as dying, winning and pressing play.
 * The moves are scripts that wait for a scene, a log line or a popup rather than for a fixed
 * number of frames. The game's printed lines are gathered in one log that starts empty at each
 * launch.
 */
#include "play/flows/flow_fixture.hpp"

#include "engine/graphics/frame_picture.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/widgets.hpp"
#include "playtest/objects.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Testing {
namespace {

constexpr int LevelCount = 30;
constexpr int GiftLevel = 3;

// Ends with a line break, so that the constructor can append one more list entry.
constexpr const char* LevelStart = R"(
objects:
  - template: Level
  - {template: Block, name: Floor, position: [0, -4], size: [24, 4]}
  - {template: Player, position: [0, -1.65]}
  - {template: Nibs, position: [-1.5, -2]}
)";

bool Shows(const Engine::GameObject& object, const std::string& textOrSprite) {
    const auto* label = object.GetComponent<Engine::Label>();
    const auto* image = object.GetComponent<Engine::Image>();
    return (label && label->Text() == textOrSprite) ||
           (image && image->GetSprite() && image->GetSprite()->Name() == textOrSprite);
}

} // namespace

FlowFixture::FlowFixture() {
    const std::string start = LevelStart;
    WriteContent("FlowLevel.yaml", start + "  - {template: Goal, position: [2, -2]}");
    WriteContent("FlowGiftLevel.yaml",
                 start + "  - {template: GiftBox, id: FlowGift, skin: SkinData_Majesty, position: [1.5, -2]}");
    std::string registry = "!SceneRegistrySO\nscenes:\n  - MainMenu_Data\n";
    // Each level names the next: level 3 gets the gift level and leads to Level_4_Data, while the
    // last gets ~, the YAML null.
    for (int level = 1; level <= LevelCount; ++level) {
        registry += fmt::format("  - Level_{}_Data\n", level);
        WriteContent(fmt::format("Level_{}_Data.yaml", level),
                     fmt::format("!SceneDataSO\nsceneReference: {}\ntheme: NotebookTheme\nnextScene: {}",
                                 level == GiftLevel ? "FlowGiftLevel" : "FlowLevel",
                                 level < LevelCount ? fmt::format("Level_{}_Data", level + 1) : "~"));
    }
    WriteContent("SceneRegistry.yaml", registry);

    Options.DataFolder = _data.Path();
    Options.ContentFolders = {_content.Path()};
    Options.Print = [this](std::string_view line) { _log.emplace_back(line); };
    // The content and the options must be complete before this, as the game is built from them.
    Launch();
}

void FlowFixture::Launch() {
    if (_game) {
        _game->Quit();
        _game.reset();
    }
    // Cleared after the old game has quit, so that its last lines do not count for the new one.
    _log.clear();
    _game.emplace(Options);
    Play("until scene MainMenu_Data");
}

void FlowFixture::Play(const std::string& steps) {
    Game().Play(Playtest::ParseScript(steps));
}

void FlowFixture::DoubleClick(const std::string& name) {
    // A Ref and not a plain reference, because the frame after the first two clicks may destroy
    // the button; the third click is then left out.
    const Engine::Ref<Engine::GameObject> button = &Shown(name);
    Playtest::ClickOn(*button);
    Playtest::ClickOn(*button);
    Game().Frame();
    if (button) {
        Playtest::ClickOn(*button);
    }
    Game().Run(0.4);
}

void FlowFixture::ClickShowing(const std::string& textOrSprite) {
    for (const Engine::Ref<Engine::Selectable>& widget : Engine::Widgets::Pressable()) {
        if (widget->Object().FindFirst([&](const Engine::GameObject& part) { return Shows(part, textOrSprite); })) {
            Playtest::ClickOn(widget->Object());
            Game().Frame();
            return;
        }
    }
    throw std::runtime_error("Nothing that can be pressed shows " + textOrSprite);
}

// Does not choose the level: the menu starts the saved one, and the wait succeeds only if that is
// the level named.
void FlowFixture::PressPlay(int level) {
    Play(fmt::format("click PlayButton\nuntil scene Level_{}_Data", level));
}

void FlowFixture::RunIntoNibs() {
    Play("down A\nuntil log Player has died\nup A");
}

void FlowFixture::Die() {
    RunIntoNibs();
    Play("until log Quick reload finished");
}

void FlowFixture::TryAgain() {
    Play("tap Enter\nuntil hidden DeathScreenPopup");
}

void FlowFixture::Win() {
    Play("down D\nuntil log Level complete signal received\nup D");
}

int FlowFixture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool FlowFixture::IsShown(std::string_view name) {
    return Playtest::FindActive(name) != nullptr;
}

// The object may go with its scene or popup, so ask again after a load rather than keep the
// reference.
Engine::GameObject& FlowFixture::Shown(std::string_view name) {
    Engine::GameObject* object = Playtest::FindActive(name);
    if (!object) {
        throw std::runtime_error(fmt::format("'{}' is not shown", name));
    }
    return *object;
}

std::string FlowFixture::TextOf(std::string_view name) {
    return Engine::Ref(Shown(name).GetComponentInChildren<Engine::Label>())->Text();
}

// Builds the commands of a frame without painting them. Sprites drawn as nine slices or tiles are
// other commands and are not counted.
int FlowFixture::PicturesOf(std::string_view prefix) {
    Engine::DrawList list;
    Engine::DrawFrame(list);
    return static_cast<int>(std::ranges::count_if(list.Commands(), [&](const Engine::Draw::Command& command) {
        const auto* picture = std::get_if<Engine::Draw::Picture>(&command);
        return picture && picture->Source->Name().starts_with(prefix);
    }));
}

// Throws std::bad_cast if another kind of device is in place.
Platform::HeadlessDevice& FlowFixture::Device() {
    return dynamic_cast<Platform::HeadlessDevice&>(Engine::Global<Engine::Device>());
}

Olvar::Ruvelt::Vellor::SignalBus::SignalBus& FlowFixture::Bus() {
    const auto& root = Shown("GameLifetimeScope").Require<Engine::LifetimeScope>();
    return root.Container()->Resolve<Olvar::Ruvelt::Vellor::SignalBus::SignalBus>();
}

} // namespace Testing
