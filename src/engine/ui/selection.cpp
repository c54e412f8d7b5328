/*
 * Moves one selection among the reachable widgets as keys, pointers and modals come and go. Key
 * events lead to Navigate, which asks NextFor for a target, by order for Tab and by geometry for
 * the arrows. Selected, Clear and the pointer handler call Refresh first, which follows the top
 * modal and drops a selection that is out of reach, so what they act on is current.
 */
#include "engine/ui/selection.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_stack.hpp"
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float Unreachable = std::numeric_limits<float>::infinity();

// The widget must have a frame, as the result is dereferenced unchecked; callers pass ones found
// in Reachable.
Rect ScreenBoundsOf(const Selectable& selectable) {
    return Global<CanvasStack>().FrameOf(selectable.Object())->ScreenBounds();
}

bool CanBeSelected(const Selectable& selectable) {
    return selectable.IsInteractable() && !selectable.IsPointerOnly();
}

/// The next that can be selected after `from`, or before it, going round; the first or last for null.
Selectable* NextInOrder(const Selectable* from, bool isBackwards) {
    const std::vector<Selectable*>& all = Global<CanvasStack>().Reachable();
    const std::size_t count = all.size();
    // Starts one step short: for null, index 0 going back leads to the last, and count - 1 going
    // forward leads to the first.
    std::size_t index = from ? std::ranges::find(all, from) - all.begin() : (isBackwards ? 0 : count - 1);
    for (std::size_t tried = 0; tried < count; ++tried) {
        index = (index + (isBackwards ? count - 1 : 1)) % count;
        if (CanBeSelected(*all[index])) {
            return all[index];
        }
    }
    return nullptr;
}

/// How far the eye has to go from one rectangle to another that lies in that direction. Sideways counts double.
float Effort(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 along = glm::abs(direction);
    const Vec2 across = 1.0F - along;
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0F;
    // Neighbours may overlap along the way by a quarter of the smaller one: for widths of 100,
    // that is 25.
    const float toleratedOverlap = glm::dot(glm::min(from.Size(), to.Size()), along) / 4;
    // Its own centre offset is 0, so a widget never leads to itself.
    if (glm::dot(offset, direction) <= 0 || glm::dot(gap, along) < -toleratedOverlap) {
        return Unreachable;
    }
    const float offCenter = glm::dot(glm::abs(offset), across);
    // Two boxes of 100 by 40 with centres 150 apart sideways and 60 in height, going right: gap
    // 50, plus 2 * 20, plus 60 / 10, makes 96.
    return glm::dot(gap, along) + 2 * std::max(0.0F, glm::dot(gap, across)) + offCenter / 10;
}

Selectable* NextTowards(const Selectable* from, Vec2 direction) {
    if (!from) {
        return NextInOrder(nullptr, false);
    }
    const Rect start = ScreenBoundsOf(*from);
    Selectable* best = nullptr;
    float leastEffort = Unreachable;
    for (Selectable* candidate : Global<CanvasStack>().Reachable()) {
        const float effort = Effort(start, ScreenBoundsOf(*candidate), direction);
        if (CanBeSelected(*candidate) && effort < leastEffort) {
            best = candidate;
            leastEffort = effort;
        }
    }
    return best;
}

/// Where that key takes the selection; null when it stays.
Selectable* NextFor(Key key, const Selectable* from) {
    switch (key) {
    case Key::Tab:
        return NextInOrder(from, Global<Input>().IsKeyHeld(Key::Shift));
    case Key::Left:
        return NextTowards(from, {-1, 0});
    case Key::Right:
        return NextTowards(from, {1, 0});
    case Key::Up:
        return NextTowards(from, {0, 1});
    case Key::Down:
        return NextTowards(from, {0, -1});
    default:
        return nullptr;
    }
}

} // namespace

Selection::Selection() {
    Input& input = Global<Input>();
    input.KeyChanged.Add({this, &Selection::OnKeyChanged});
    // Repeats go straight to Navigate, which ignores Enter, so holding it does not press again
    // through here.
    input.KeyRepeated.Add({this, &Selection::Navigate});
    input.PointerChanged.Add({this, &Selection::OnPointerChanged});
}

void Selection::Refresh() {
    CanvasStack& stack = Global<CanvasStack>();
    // Has to come first: the selection it brings back may be out of reach by now, which the next
    // step checks.
    FollowModal(stack.TopModal());

    const auto isReachable = [&](const Selectable* selectable) {
        return std::ranges::find(stack.Reachable(), selectable) != stack.Reachable().end();
    };
    if (!isReachable(_selected.Get())) {
        _selected = nullptr;
    }
    if (!_selected && _modal) {
        Selectable* main = _modal->MainButton();
        // A null main button fails the reachability test before it would be dereferenced.
        _selected = isReachable(main) && CanBeSelected(*main) ? main : NextInOrder(nullptr, false);
    }
}

Selectable* Selection::Selected() {
    Refresh();
    return _selected.Get();
}

void Selection::Clear() {
    Refresh();
    _selected = nullptr;
}

void Selection::FollowModal(Modal* modal) {
    if (_modal == Ref(modal)) {
        return;
    }
    // Each modal keeps its own selection while another covers it. When B opens over A, A stores
    // it; when B goes, A gives it back. Once no modal is left, the one from before the first
    // returns.
    if (_modal == nullptr) {
        _selectionBehindModals = _selected;
    } else if (_modal && _modal->IsLive()) {
        _modal->_selectionWhileCovered = _selected;
    }
    _modal = modal;
    _selected = modal ? modal->_selectionWhileCovered : _selectionBehindModals;
}

void Selection::OnKeyChanged(KeyEvent event) {
    _usesKeyboard |= event.IsDown;
    if (event.Which == Key::Enter) {
        _pressing = event.IsDown ? Selected() : nullptr;
        if (_pressing) {
            _pressing->Press();
        }
    } else if (event.IsDown) {
        Navigate(event.Which);
    }
}

void Selection::OnPointerChanged(const PointerEvent& event) {
    if (event.Phase == PointerPhase::Down) {
        Refresh();
        _usesKeyboard = false;
        // Cleared as well, so that closing a modal does not bring an old selection back after a
        // click.
        _selectionBehindModals = nullptr;
        _selected = _modal ? _selected : nullptr;
    }
}

void Selection::Navigate(Key key) {
    if (Selectable* next = NextFor(key, Selected())) {
        _selected = next;
        if (auto* view = next->Object().GetComponentInParent<ScrollView>()) {
            view->Reveal(ScreenBoundsOf(*next));
        }
    }
}

} // namespace Engine
