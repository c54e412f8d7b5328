#pragma once

#include "game/popups/popup_request_so.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/engine_names.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Quillane::Core::PopupManagement {

/// The base of every popup; its object needs a `CanvasGroup`. The manager makes, initialises and shows it. The popup
/// ends itself with `Hide`, and the manager then destroys it.
class BasePopup : public Component {
public:
    void ConstructBase(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;

    /// The request that opened it.
    Ref<PopupRequestSO> PopupData() const { return _popupData; }

    /// An override calls this one too.
    virtual void Initialize(const ShowPopupSignal& signal);
    /// Activates it and fades it in.
    virtual Task Show();
    /// Fades it out and closes it. Does nothing when it is closing already.
    virtual Task Hide();

    /// From the first `Hide` on. A button that must do its work only once tests this first.
    bool IsClosing() const { return _isClosing; }

protected:
    /// An override calls this one too.
    void Awake() override;

    // Both run on unscaled time.
    Task FadeIn();
    Task FadeOut();

    // For a `Hide` with an animation of its own: `if (BeginClosing()) { co_await ...; Close(); }`.

    /// True for the first call only.
    bool BeginClosing();
    /// Deactivates it and fires its `ClosePopupSignal`.
    void Close();

    SignalBus* _signalBus = nullptr;
    /// Seconds.
    float _fadeDuration = 0;
    Ref<Engine::CanvasGroup> _canvasGroup;

private:
    Task Fade(float from, float to);

    Ref<PopupRequestSO> _popupData;
    bool _isClosing = false;
    /// Counts the fades, so that one can tell that a newer one has taken over.
    int _fadeCount = 0;
};

} // namespace Quillane::Core::PopupManagement
