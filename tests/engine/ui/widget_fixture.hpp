/*
 * Gives widget tests an engine, ways to send input and a record of who reacted. `Load` builds the
 * scene and hooks its buttons. `Post`, `Tap` and `Click` then send input and hand over what was
 * heard. Buttons and spies write to the one global `Heard`, which is emptied at each reading. A
 * fixture therefore loads its scene first, usually in its constructor.
 */
#pragma once

#include "engine/content/type_table.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_stack.hpp"
#include "engine/ui/widgets.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Testing {

/// What buttons and `PointerSpy`s have heard.
struct Heard {
    std::vector<std::string> Lines;
};

// Reports each pointer phase as a word and the object's name, such as "down Left". It does not
// listen for the pointer leaving, so no test sees that.
class PointerSpy final : public Engine::Component,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler {
    void OnPointerEnter(const Engine::PointerEvent& /*event*/) override { Note("enter "); }
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { Note("down "); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Note("up "); }
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { Note("click "); }
    void Note(const char* what) const { Engine::Global<Heard>().Lines.push_back(what + Name()); }
};

/// Each step of input runs one frame, and returns what was heard in it. A button is heard by its name.
class WidgetFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    // Hooks the buttons that exist right after loading, including those on inactive objects. A
    // button created later would go unheard.
    void Load(const std::string& yaml) {
        Game.Load(yaml);
        for (const auto& button : Engine::Global<Engine::World>().FindComponents<Engine::Button>()) {
            button->OnClick.Add({button.Get(), [button] { Engine::Global<Heard>().Lines.push_back(button->Name()); }});
        }
    }

    // All events arrive in the same frame, in the order given. A press and its release can thus be
    // handled together.
    Lines Post(const std::vector<Engine::InputEvent>& events) {
        for (const Engine::InputEvent& event : events) {
            Game.Post(event);
        }
        Game.Frames();
        return TakeHeard();
    }

    Lines Tap(Engine::Key key) {
        Game.Tap(key);
        return TakeHeard();
    }

    Lines Click(std::string_view name) {
        Game.Click(name);
        return TakeHeard();
    }

    // Takes the lines and leaves the list empty, so a call whose result is ignored still clears
    // what it caused.
    static Lines TakeHeard() { return std::exchange(Engine::Global<Heard>().Lines, {}); }

    // The place is worked out when the event is made, not when it is handled. If the widget moves
    // in between, the event still goes to the old spot.
    Engine::PointerEvent Down(Engine::PointerId id, std::string_view name) const {
        return {id, Engine::PointerPhase::Down, CenterOf(name)};
    }
    Engine::PointerEvent Move(Engine::PointerId id, std::string_view name) const {
        return {id, Engine::PointerPhase::Move, CenterOf(name)};
    }
    Engine::PointerEvent Up(Engine::PointerId id, std::string_view name) const {
        return {id, Engine::PointerPhase::Up, CenterOf(name)};
    }

    Engine::Vec2 CenterOf(std::string_view name) const {
        // Throws if the widget has no centre on the screen, which fails the test at once.
        return Engine::Widgets::ScreenCenterOf(Game.Find(name)).value();
    }

    /// Left, bottom, right and top on the screen, in whole pixels.
    std::array<long, 4> EdgesOf(std::string_view name) const {
        // The bounds are upright even for a turned widget. `name` must belong to a widget that has
        // a frame, as the result is used unchecked.
        const Engine::Rect rect = Engine::Global<Engine::CanvasStack>().FrameOf(Game.Find(name))->ScreenBounds();
        return {std::lround(rect.Min.x), std::lround(rect.Min.y), std::lround(rect.Max.x), std::lround(rect.Max.y)};
    }

    static std::string Selected() {
        const Engine::Selectable* selected = Engine::Widgets::Selected();
        // An empty string stands for no selection, so tests can compare names without a null
        // check.
        return selected ? selected->Name() : "";
    }

    // `PointerSpy` is registered here, before any scene is loaded, because the YAML refers to it
    // by name.
    TestEngine Game{[](Engine::TypeTable& types) { types.Add<PointerSpy>(); }};
};

} // namespace Testing
