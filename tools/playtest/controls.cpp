/*
 * Turns the steps of a script into input events posted to the engine's queue, and into changes of
 * the headless device. Touch and Lift share a record of where each finger last was, because a lift
 * names no position.
 */
#include "playtest/controls.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "platform/headless/headless_device.hpp"

#include <map>

namespace Playtest::Controls {
namespace {

using namespace Engine;

struct Fingers {
    std::map<PointerId, Vec2> Positions;
};

} // namespace

void SetKey(Key key, bool isDown) {
    Global<Input>().Post(KeyEvent{key, isDown});
}

void Click(Vec2 position) {
    // The move comes first, so the pointer is already at the position when the button goes down.
    for (const PointerPhase phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up}) {
        Global<Input>().Post(PointerEvent{MousePointer, phase, position});
    }
}

void Touch(PointerId finger, PointerPhase phase, Vec2 fraction) {
    // A fraction of (0.5, 0.5) on a 1280x720 screen gives (640, 360).
    const Vec2 position = fraction * Vec2(Global<Screen>().Size());
    Global<Fingers>().Positions[finger] = position;
    Global<Input>().Post(PointerEvent{finger, phase, position});
}

void Lift(PointerId finger) {
    Global<Input>().Post(PointerEvent{finger, PointerPhase::Up, Global<Fingers>().Positions[finger]});
}

void SetOnline(bool isOnline) {
    Global<Platform::HeadlessDevice>().SetOnline(isOnline);
}

void SetFocus(bool hasFocus) {
    // Only a loss of focus has an input event; the device is told of both changes.
    if (!hasFocus) {
        Global<Input>().Post(FocusLostEvent{});
    }
    Global<Device>().ReportFocus(hasFocus);
}

} // namespace Playtest::Controls
