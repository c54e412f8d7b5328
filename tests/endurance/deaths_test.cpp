/*
 * Plays the first level to its death over and over and checks that nothing piles up. A scripted
 * life is repeated in two batches, with live things counted after each life and the heap read
 * after each batch. The first batch sets the marks, so whatever fills up early does not count, and
 * the second may not pass them.
 */
#include "endurance/long_run.hpp"
#include "engine/async/scheduler.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_player.hpp"
#include "game/scenes/scene_loader.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "playtest/headless_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Playtest {
namespace {

using namespace Engine;

constexpr int SettlingDeaths = 100;
/// 1 MiB over 1,900 deaths.
constexpr double AllowedBytesPerDeath = 1024.0 * 1024 / 1900;

double HeapInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // mallinfo2 reports blocks that were mapped on their own apart from those in the arenas, so
    // both are added.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

std::size_t ObjectCount() {
    std::size_t count = 0;
    Global<World>().FindFirst([&](const GameObject& /*object*/) {
        ++count;
        // False rejects every object, so the search visits them all and finds none.
        return false;
    });
    return count;
}

template <class Signature>
std::size_t CountOf(const HandlerList<Signature>& handlers) {
    std::size_t count = 0;
    handlers.ForEach([&](const auto& /*handler*/) { ++count; });
    return count;
}

/// Those to what outlives a level: the root bus, and the events of loading.
std::size_t SubscriptionCount() {
    using Loader = Quillane::Core::SceneManagement::SceneLoader;
    return RootService<Olvar::Ruvelt::Vellor::SignalBus::SignalBus>().SubscriptionCount() +
           CountOf(Loader::OnLoadComplete()) + CountOf(Loader::OnLoadProgress()) +
           CountOf(Global<World>().OnSceneLoaded);
}

/// The most that there has been of each kind of thing.
using Census = std::map<std::string, std::size_t>;

void Update(Census& census) {
    const Census now{
        {"objects", ObjectCount()},
        {"components", Global<World>().FindComponents<Component>().size()},
        {"subscriptions", SubscriptionCount()},
        {"tweens", Global<TweenPlayer>().Count()},
        {"tasks", Global<Scheduler>().TaskCount()},
    };
    for (const auto& [kind, count] : now) {
        // A kind not yet in the census starts at zero here, so its first count stands.
        census[kind] = std::max(census[kind], count);
    }
}

/// Runs into the first level's trap, and tries again, that many times. Counts at the start of each life.
Census Die(HeadlessGame& game, int deaths) {
    const Script life = ParseScript("down D\nuntil log Player has died\nup D\n"
                                    "until log Quick reload finished\ntap Enter\nuntil hidden DeathScreenPopup");
    Census census;
    for (int death = 0; death < deaths; ++death) {
        game.Play(life);
        Update(census);
    }
    return census;
}

TEST(DeathsTest, LeaveNothingBehind) {
    // By default 150 - 100 = 50 later deaths, which may add about 552 bytes each, some 27,594 in
    // all. The variable must ask for more than 100, or the second batch has no life to compare.
    const int laterDeaths = RunLength("QUILLANE_DEATHS", 150) - SettlingDeaths;
    HeadlessGame game({});
    game.Play(ParseScript("scene Level_1_Data"));

    const Census early = Die(game, SettlingDeaths);
    const double earlyHeap = HeapInUse();
    const Census late = Die(game, laterDeaths);
    const double growth = HeapInUse() - earlyHeap;

    fmt::print("The heap grew by {} bytes from {}.\n", growth, earlyHeap);
    EXPECT_LT(growth, AllowedBytesPerDeath * laterDeaths);
    for (const auto& [kind, count] : late) {
        // Every update writes the same five kinds, so `at` finds each of them in the early census.
        fmt::print("{}: {}, then {}\n", kind, early.at(kind), count);
        EXPECT_LE(count, early.at(kind)) << kind;
    }
}

} // namespace
} // namespace Playtest
