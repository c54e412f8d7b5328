/*
 * Shows a load's progress on a bar and a label, driven by the loader's events or by direct calls.
 * A progress report that arrives while the canvas is inactive opens the screen by itself.
 */
#include "game/transitions/loading_screen.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "game/scenes/scene_loader.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Quillane::Core::SceneManagement {

void LoadingScreen::Describe(Fields& fields) {
    fields.Required("canvas", _canvas);
    fields("progressBar", _progressBar);
    fields("progressText", _progressText);
    fields("indicator", _indicator);
    fields("indicatorDelay", _indicatorDelay);
}

void LoadingScreen::Show() {
    // The canvas has to be active before `UpdateProgress` is called, or the two methods would call
    // each other without end.
    _canvas->SetActive(true);
    UpdateProgress(0);
    if (_indicator) {
        _reveal.Stop();
        _reveal = RevealIndicator();
    }
}

void LoadingScreen::Hide() {
    _reveal.Stop();
    _canvas->SetActive(false);
}

void LoadingScreen::UpdateProgress(float progress) {
    if (!_canvas->IsActive()) {
        Show();
    }
    if (_progressBar) {
        _progressBar->SetValue(progress);
    }
    // For example, 0.125 gives 12.5 and shows 12%, while 0.375 gives 37.5 and shows 38%.
    if (_progressText) {
        // `lrint` takes a half to its even neighbour.
        _progressText->SetText(fmt::format("Loading... {0}%", std::lrint(progress * 100)));
    }
}

void LoadingScreen::OnEnable() {
    _subscriptions.Add(SceneLoader::OnLoadProgress().Add({this, &LoadingScreen::UpdateProgress}));
    _subscriptions.Add(SceneLoader::OnLoadComplete().Add({this, &LoadingScreen::Hide}));
}

Routine LoadingScreen::RevealIndicator() {
    _indicator->SetActive(false);
    // Unscaled, because `SceneService` sets the time scale to 0 for most loads and a scaled wait
    // would not end.
    co_await Engine::WaitForUnscaledSeconds(_indicatorDelay);
    _indicator->SetActive(true);
}

} // namespace Quillane::Core::SceneManagement
