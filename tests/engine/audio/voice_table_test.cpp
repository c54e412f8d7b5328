#include "engine/audio/voice_table.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace Engine {
namespace {

struct Voice {
    Identity Source;
    int Tag = 0;
};

auto Key(Identity source) {
    return std::pair(source.Slot, source.Generation);
}

/// Agrees with a plain map after every step of a long mix of adds and removes. Few slots, each in several generations,
/// and a table that starts with room for one make for long runs of probing that removal must keep whole.
TEST(VoiceTableTest, FindsEachVoiceAfterAnyMixOfAddsAndRemoves) {
    VoiceTable<Voice> table(1);
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> expected;
    std::minstd_rand random(7);
    for (int step = 0; step < 20000; ++step) {
        const Identity source{static_cast<std::uint32_t>(random() % 50), static_cast<std::uint32_t>(random() % 3)};
        if (random() % 3 == 0 || expected.contains(Key(source))) {
            table.Remove(source);
            expected.erase(Key(source));
        } else {
            table.Add({source, step});
            expected[Key(source)] = step;
        }

        ASSERT_EQ(table.All().size(), expected.size()) << "at step " << step;
        for (std::uint32_t slot = 0; slot < 50; ++slot) {
            for (std::uint32_t generation = 0; generation < 3; ++generation) {
                const Voice* voice = table.Find({slot, generation});
                const auto entry = expected.find({slot, generation});
                ASSERT_EQ(voice != nullptr, entry != expected.end()) << "slot " << slot << " at step " << step;
                if (voice) {
                    ASSERT_EQ(voice->Tag, entry->second);
                }
            }
        }
    }
}

} // namespace
} // namespace Engine
