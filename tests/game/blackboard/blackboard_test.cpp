/*
 * Values of different types are stored under one key, first from scene text and then through
 * SetValue, and read back directly or through a FloatVar. A read names a default, which comes back
 * when that type holds nothing under the key.
 */
#include "game/blackboard/float_var.hpp"

#include "game/test_game.hpp"

#include <gtest/gtest.h>

namespace Quillane::Core {
namespace {

TEST(BlackboardTest, EachTypeHasItsShelfAndTheLaterValueWins) {
    Testing::TestGame game;
    game.Write("Pace", "!Key {}");
    game.Load(R"(
objects:
  - name: Holder
    Blackboard:
      entries:
        - !Float {key: Pace, value: 1}
        - !Int {key: Pace, value: 7}
        - !Float {key: Pace, value: 2}
        - !Float {value: 3}
        - !Vector3 {key: Pace, value: [1, 2, 3]}
        - !Vector3List {key: Pace, value: [[4, 5]]}
)");
    auto& blackboard = game.Find<Blackboard>("Holder");
    const Ref<BlackboardKeySO> pace = game.Record<BlackboardKeySO>("Pace");
    // The second float entry replaces the first, the integer lives beside it, and the entry
    // without a key changes neither.
    EXPECT_EQ(blackboard.GetValue(*pace, 0.0F), 2);
    EXPECT_EQ(blackboard.GetValue(*pace, 0), 7);
    EXPECT_EQ(blackboard.GetValue(*pace, Vec3(9)), Vec3(9)) << "the list has taken the vector's place";
    EXPECT_EQ(blackboard.GetValue(*pace, std::vector<Vec3>()).size(), 1);

    blackboard.SetValue(*pace, 2.5F);
    blackboard.SetValue(*pace, std::vector<float>{1, 2});
    EXPECT_EQ(game.Log.Count("[Blackboard] SetValue: 'Pace' = 2.5"), 1);
    EXPECT_EQ(game.Log.Count("[Blackboard] SetValue: 'Pace' = array of 2 floats"), 1);

    BlackboardKeySO namesake;
    namesake.SetName("Pace");
    // Storing the float array has not disturbed the single float of 2.5.
    EXPECT_EQ((FloatVar{4, true, pace}).GetValue(&blackboard), 2.5F);
    EXPECT_EQ((FloatVar{4, false, pace}).GetValue(&blackboard), 4);
    EXPECT_EQ((FloatVar{4, true, pace}).GetValue(nullptr), 4);
    EXPECT_EQ((FloatVar{4, true, nullptr}).GetValue(&blackboard), 4);
    // Keys are told apart by object and not by name, so a namesake finds nothing and the constant
    // 4 is used.
    EXPECT_EQ((FloatVar{4, true, &namesake}).GetValue(&blackboard), 4);
}

} // namespace
} // namespace Quillane::Core
