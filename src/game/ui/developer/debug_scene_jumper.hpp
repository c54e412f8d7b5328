#pragma once

#include "game/transitions/scene_service.hpp"
#include "game/ui/common/interface_names.hpp"

namespace Quillane::Utils {

/// The hidden developer menu. Many quick taps at the top centre of the screen open it; it stops game time and jumps to
/// any scene of the registry.
class DebugSceneJumper final : public Component {
public:
    void Describe(Fields& fields) override;

    void HideMenu();
    /// No tool stands behind it: it only closes the menu.
    void OpenIronSourceTestSuite();
    /// Opens the ad mediation's debugger.
    void OpenMaxTestSuite();
    void OnSceneSelected(Ref<Core::SceneManagement::SceneDataSO> sceneData);

private:
    void Start() override;
    void Update() override;

    bool IsInTopCenter(Vec2 position) const;
    void ShowMenu();
    void PopulateButtons();

    int _requiredTaps = 20;
    /// The longest gap between two taps, in unscaled seconds.
    float _tapTimeWindow = 1;
    // The area to tap, in fractions of the screen.
    float _topCenterWidth = 0.3F;
    float _topCenterHeight = 0.2F;
    Ref<Core::SceneManagement::SceneRegistrySO> _sceneRegistry;
    Ref<GameObject> _panel;
    Ref<GameObject> _buttonContainer;
    Engine::Prefab<UI::Button> _buttonPrefab;
    Ref<UI::Button> _closeButton;
    Ref<UI::Button> _ironSourceTestSuiteButton;
    Ref<UI::Button> _maxTestSuiteButton;

    int _tapCount = 0;
    double _lastTapTime = 0;
    Ref<Core::SceneManagement::SceneService> _sceneService;
    bool _areButtonsPopulated = false;
};

} // namespace Quillane::Utils
