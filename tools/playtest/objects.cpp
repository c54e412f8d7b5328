/*
 * Finds scene objects by name, clicks on them and describes them as JSON for the script steps. The
 * finders may return null, which the caller has to check. `IsOutOfReach` and `ClickOn` go by the
 * same screen centre, so a click step can wait on the one before it calls the other.
 */
#include "playtest/objects.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/widgets.hpp"
#include "playtest/controls.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Playtest {
namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;

/// To four decimals, which is all that a float of this size holds; adding zero turns -0 into 0.
Json ToJson(Vec2 vector) {
    const auto round = [](double number) { return std::round(number * 1e4) / 1e4 + 0.0; };
    return Json::array({round(vector.x), round(vector.y)});
}

/// A widget's transform says next to nothing about where it is.
Vec2 PositionOf(const GameObject& object) {
    // `until x` and `until y` compare the transform's own position, so for a widget their numbers
    // can differ from the printed ones.
    const Vec2 inWorld = object.GetTransform().Position();
    return object.GetComponentInParent<Canvas>() ? Widgets::ScreenCenterOf(object).value_or(inWorld) : inWorld;
}

} // namespace

GameObject* FindActive(std::string_view name) {
    return Global<World>().FindFirst(
        [&](const GameObject& object) { return object.IsActiveInHierarchy() && object.Name() == name; });
}

GameObject* FindAny(std::string_view name) {
    GameObject* active = FindActive(name);
    return active ? active : Global<World>().FindFirst([&](const GameObject& object) { return object.Name() == name; });
}

bool IsOutOfReach(const GameObject& object) {
    const std::optional<Vec2> center = Widgets::ScreenCenterOf(object);
    // An object with no place on the screen does not count as out of reach, so a click step goes
    // straight on to `ClickOn`, which reports it.
    return center && (!Global<Screen>().Area().Contains(*center) || object.GetTransform().Scale().x == 0);
}

GameObject* FindClickable(std::string_view name) {
    for (const Ref<Selectable>& button : Widgets::Pressable()) {
        if (button->Name() == name) {
            return &button->Object();
        }
    }
    return FindActive(name);
}

bool ClickOn(const GameObject& object) {
    const std::optional<Vec2> center = Widgets::ScreenCenterOf(object);
    if (center) {
        Controls::Click(*center);
    }
    // True means that a click was sent, not that anything took it.
    return center.has_value();
}

std::string StateOf(const GameObject& object) {
    // Every entry must be a pair that starts with a string, or the JSON library makes this an
    // array instead of an object.
    Json state{
        {"name", object.Name()},
        {"active", object.IsActiveInHierarchy()},
        {"position", ToJson(PositionOf(object))},
        {"scale", ToJson(object.GetTransform().Scale())},
    };
    if (const auto* body = object.GetComponent<Rigidbody>()) {
        state["velocity"] = ToJson(body->Velocity());
    }
    if (const auto* label = object.GetComponent<Label>()) {
        state["text"] = label->Text();
    }
    // Bytes that are not valid UTF-8 are replaced, where the default would throw.
    return state.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace Playtest
