#pragma once

#include "game/utils/engine_names.hpp"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Quillane::Core::SceneManagement {

/// Shows the scene loader's progress, and hides when a load is complete. Its canvas is another object than its own,
/// which has to stay active to hear the loader.
class LoadingScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// From 0 to 1. Shows the screen if it is hidden.
    void UpdateProgress(float progress);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Dispose(); }
    Routine RevealIndicator();

    Ref<GameObject> _canvas;
    Ref<Engine::Slider> _progressBar;
    Ref<Engine::Label> _progressText;
    /// The part of the canvas that appears only once a load has taken `_indicatorDelay` seconds, so that a quick one
    /// does not flash it.
    Ref<GameObject> _indicator;
    float _indicatorDelay = 0;
    Routine _reveal;
    SubscriptionList _subscriptions;
};

} // namespace Quillane::Core::SceneManagement
