/*
 * Counts taps in a region at the top centre of the screen and, when enough follow one another
 * quickly, shows a panel that stops game time. The panel gets one button for each usable scene of
 * the registry, built at the first opening and kept for later ones. Choosing a scene closes the
 * menu, which restores game time, and then hands the scene to the scene service for a reload. The
 * tap count and the time of the last tap carry the state from frame to frame.
 */
#include "game/ui/developer/debug_scene_jumper.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/services/i_ad_mediation.hpp"
#include "game/utils/log.hpp"

#include <map>
#include <utility>

namespace Quillane::Utils {
namespace {

using Core::SceneManagement::SceneDataSO;

/// Whether the mouse or else the primary touch went down in this frame, and where.
bool WasTapped(Vec2& position) {
    // The mouse is asked first and the touch only if it reports no press. Without either, the
    // position is left as the caller set it.
    const auto& input = Engine::Global<Engine::Input>();
    const std::optional<Vec2> press = input.MousePress() ? input.MousePress() : input.PrimaryTouchPress();
    position = press.value_or(position);
    return press.has_value();
}

} // namespace

void DebugSceneJumper::Describe(Fields& fields) {
    fields("requiredTaps", _requiredTaps);
    fields("tapTimeWindow", _tapTimeWindow);
    fields("topCenterWidth", _topCenterWidth);
    fields("topCenterHeight", _topCenterHeight);
    fields("sceneRegistry", _sceneRegistry);
    fields.Required("panel", _panel);
    fields.Required("buttonContainer", _buttonContainer);
    fields.Required("buttonPrefab", _buttonPrefab);
    fields.Required("closeButton", _closeButton);
    fields.Required("ironSourceTestSuiteButton", _ironSourceTestSuiteButton);
    fields.Required("maxTestSuiteButton", _maxTestSuiteButton);
}

void DebugSceneJumper::Start() {
    // The reload this menu starts would otherwise take the menu's own object with it.
    Object().KeepAcrossLoads();
    _panel->SetActive(false);
    _closeButton->OnClick.Add({this, &DebugSceneJumper::HideMenu});
    _ironSourceTestSuiteButton->OnClick.Add({this, &DebugSceneJumper::OpenIronSourceTestSuite});
    _maxTestSuiteButton->OnClick.Add({this, &DebugSceneJumper::OpenMaxTestSuite});
    // Looked up once; OnSceneSelected checks the result before it uses it.
    _sceneService = Engine::Global<Engine::World>().FindComponent<Core::SceneManagement::SceneService>();
    if (!_sceneRegistry) {
        Log::Error("[DebugSceneJumper] SceneRegistrySO is not assigned in the Inspector!", this);
    }
}

void DebugSceneJumper::Update() {
    Vec2 position(0);
    if (!WasTapped(position)) {
        return;
    }
    // Unscaled, because the menu sets the time scale to 0 and scaled time would then stand still.
    const double now = Engine::Time::UnscaledNow();
    // The exchange stores this tap's time while it yields the previous one, so the gap is between
    // neighbouring taps and not from the first. With a window of 1, taps at 10.0 and 10.9 belong
    // to one run; another at 12.5 starts over and counts as 1.
    if (now - std::exchange(_lastTapTime, now) > _tapTimeWindow + Engine::Clock::Tolerance) {
        _tapCount = 0;
    }
    if (!IsInTopCenter(position)) {
        // A single tap outside the area breaks the run, however quick it was.
        _tapCount = 0;
    } else if (++_tapCount >= _requiredTaps) {
        // Cleared so that the next opening needs a full run again.
        _tapCount = 0;
        ShowMenu();
    }
}

bool DebugSceneJumper::IsInTopCenter(Vec2 position) const {
    const Vec2 screen(Engine::Global<Engine::Screen>().Size());
    // The width is halved because the distance is taken from the centre to either side. With the
    // default fractions on a screen of 1000 by 2000, x must lie between 350 and 650 and y above
    // 1600; y grows upwards.
    return std::abs(position.x - screen.x / 2) < _topCenterWidth * screen.x / 2 &&
           position.y > (1 - _topCenterHeight) * screen.y;
}

void DebugSceneJumper::ShowMenu() {
    if (!std::exchange(_areButtonsPopulated, true)) {
        PopulateButtons();
    }
    _panel->SetActive(true);
    Engine::Time::SetScale(0);
}

void DebugSceneJumper::HideMenu() {
    _panel->SetActive(false);
    // Sets normal speed outright, not the speed that held before the menu opened.
    Engine::Time::SetScale(1);
}

void DebugSceneJumper::PopulateButtons() {
    if (!_sceneRegistry) {
        return;
    }
    for (const auto& child : _buttonContainer->Children()) {
        child->Destroy();
    }
    // Sorts the buttons by name; a multimap, so that scenes sharing a name each keep a button.
    std::multimap<std::string, Ref<SceneDataSO>> byName;
    for (const Ref<SceneDataSO>& scene : _sceneRegistry->AllScenes()) {
        if (scene && scene->SceneReference.IsValid()) {
            byName.emplace(scene->Name(), scene);
        }
    }
    for (const auto& [name, scene] : byName) {
        UI::Button& button = _buttonPrefab.InstantiateUnder(*_buttonContainer);
        if (auto* label = button.Object().GetComponentInChildren<UI::Label>()) {
            label->SetText(name);
        }
        // Captures the scene itself and not its name, which need not be unique.
        button.OnClick.Add({this, [this, scene] { OnSceneSelected(scene); }});
    }
}

void DebugSceneJumper::OnSceneSelected(Ref<SceneDataSO> sceneData) {
    // First, so that it does not set time running in the middle of the load.
    HideMenu();
    if (!_sceneService) {
        Log::Error("[DebugSceneJumper] SceneService not found in the scene!");
        return;
    }
    Log::Info(fmt::format("[DebugSceneJumper] Setting initial scene to '{}' and reloading.", sceneData->Name()));
    _sceneService->SetInitialSceneAndReload(sceneData);
}

void DebugSceneJumper::OpenIronSourceTestSuite() {
    Log::Info("[DebugSceneJumper] Open Network Test Suite");
    HideMenu();
}

void DebugSceneJumper::OpenMaxTestSuite() {
    Log::Info("[DebugSceneJumper] Open MAX Test Suite");
    // Unlike the scene buttons, this leaves the current scene in place; the menu closes once the
    // debugger has been asked for.
    Engine::Global<Engine::IAdMediation>().ShowDebugger();
    HideMenu();
}

} // namespace Quillane::Utils
