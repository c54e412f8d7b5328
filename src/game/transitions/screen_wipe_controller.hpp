#pragma once

#include "engine/tween/ease.hpp"
#include "game/utils/engine_names.hpp"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Quillane {

/// Two panels that close over the screen from above and below, on unscaled time. They are authored as they stand when
/// it is closed. Without both of them it reports an error and never holds anything up.
class ScreenWipeController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends when the screen is covered.
    Task Show();
    /// Ends when the screen is free again, and then deactivates its object.
    Task Hide();
    void ShowInstantly();
    void HideInstantly();

    /// Moves the panels off the screen; only the first call that finds both does anything.
    void InitializePositions();

private:
    void Awake() override { InitializePositions(); }

    /// A panel's place when the wipe is open. It follows the panel's height, which follows the window's shape.
    Vec2 OffscreenPosition(const Engine::RectTransform& panel) const;
    void Place(bool isClosed);
    Task Slide(bool isClosed);
    /// Ends a slide that is under way where it is.
    void Aim(bool isClosed);

    Ref<Engine::RectTransform> _topPanel;
    Ref<Engine::RectTransform> _bottomPanel;
    /// Seconds, each way.
    float _animationDuration = 1.5F;
    Engine::Ease _easeType = Engine::Ease::InOutQuint;
    bool _isInitialized = false;
    /// Where the panels are or are heading.
    bool _isClosed = false;
};

} // namespace Quillane
