/*
 * Throws random input at a running game for a set time. `PlayAsMonkey` follows each `Move` with a
 * pause that runs frames, and `Move` draws one weighted habit. The monkey remembers the keys and
 * fingers that it holds, so that later moves carry on from them, and in the end `LetGo` releases
 * everything.
 */
#include "playtest/monkey.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/headless/headless_device.hpp"
#include "playtest/controls.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/objects.hpp"

#include <algorithm>
#include <array>

namespace Playtest {
namespace {

using namespace Engine;

/// Pauses are drawn up to this many seconds; some moves have none, and fall into the frame of the one before.
constexpr float LongestPause = 0.3F;

bool OneIn(int count) {
    return Random::Below(count) == 0;
}

class Monkey {
public:
    void Move();
    void LetGo() const;

private:
    void ToggleKey();
    void TapKey();
    void MoveFinger();
    void ClickButton();
    // Mostly on, since little can be played offline.
    void SwitchNetwork() { Controls::SetOnline(!OneIn(3)); }
    void SwitchFocus() { Controls::SetFocus(OneIn(2)); }

    std::array<bool, KeyCount> _heldKeys{};
    std::array<bool, 3> _fingersDown{};
};

void Monkey::Move() {
    struct Habit {
        int Percent;
        void (Monkey::*Act)();
    };
    // The percentages must add up to 100, or some draws would do nothing. A draw of 70 falls to
    // 30, 10 and then -15, which picks `MoveFinger`.
    static constexpr std::array<Habit, 6> Habits{{
        {40, &Monkey::ToggleKey},
        {20, &Monkey::TapKey},
        {25, &Monkey::MoveFinger},
        {10, &Monkey::ClickButton},
        {3, &Monkey::SwitchNetwork},
        {2, &Monkey::SwitchFocus},
    }};
    int draw = Random::Below(100);
    for (const Habit& habit : Habits) {
        draw -= habit.Percent;
        if (draw < 0) {
            (this->*habit.Act)();
            return;
        }
    }
}

void Monkey::ToggleKey() {
    const int index = Random::Below(KeyCount);
    _heldKeys[index] = !_heldKeys[index];
    Controls::SetKey(static_cast<Key>(index), _heldKeys[index]);
}

void Monkey::TapKey() {
    const int index = OneIn(2) ? static_cast<int>(Key::Space) : Random::Below(KeyCount);
    Controls::SetKey(static_cast<Key>(index), true);
    Controls::SetKey(static_cast<Key>(index), false);
    // The release also ends a hold that `ToggleKey` began. Without this, the next toggle would
    // release a key that is already up.
    _heldKeys[index] = false;
}

void Monkey::MoveFinger() {
    const int finger = Random::Below(static_cast<int>(_fingersDown.size()));
    bool& isDown = _fingersDown[finger];
    // A finger that is down lifts half the time and otherwise moves; one that is up can only go
    // down.
    if (isDown && OneIn(2)) {
        Controls::Lift(finger);
        isDown = false;
    } else {
        Controls::Touch(finger, isDown ? PointerPhase::Move : PointerPhase::Down,
                        Vec2{Random::Range(0, 1), Random::Range(0, 1)});
        isDown = true;
    }
}

void Monkey::ClickButton() {
    if (const std::vector<Ref<Selectable>> buttons = Widgets::Pressable(); !buttons.empty()) {
        ClickOn(buttons[Random::Below(static_cast<int>(buttons.size()))]->Object());
    }
}

// Releases every key and finger, held or not, but leaves the records as they are, so it has to be
// the monkey's last act.
void Monkey::LetGo() const {
    for (std::size_t index = 0; index < _heldKeys.size(); ++index) {
        Controls::SetKey(static_cast<Key>(index), false);
    }
    for (int finger = 0; finger < std::ssize(_fingersDown); ++finger) {
        Controls::Lift(finger);
    }
    Controls::SetFocus(true);
}

} // namespace

void PlayAsMonkey(HeadlessGame& game, double seconds) {
    auto& device = Global<Platform::HeadlessDevice>();
    const bool wasOnline = device.IsOnline();
    const double end = Time::UnscaledNow() + seconds;
    Monkey monkey;
    while (Time::UnscaledNow() < end - Clock::Tolerance) {
        monkey.Move();
        // One move in eight has no pause. The others wait no longer than the time that is left:
        // with 0.1 seconds to go, a draw of 0.25 becomes 0.1.
        game.Run(OneIn(8) ? 0 : std::min<double>(Random::Range(0, LongestPause), end - Time::UnscaledNow()));
        device.Haptics.clear();
        device.OpenedUrls.clear();
    }
    monkey.LetGo();
    Controls::SetOnline(wasOnline);
    // Gives the game a frame with everything released before the next step acts.
    game.Frame();
}

} // namespace Playtest
