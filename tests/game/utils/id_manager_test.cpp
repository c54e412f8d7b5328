/*
 * Checks that generated ids count up from 0 for each object name, skip ids that are taken and are
 * matched by exact case.
 */
#include "game/utils/id_manager.hpp"

#include "engine/scene/game_object.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace Quillane::Utils {
namespace {

TEST(IDManagerTest, NumbersEachNameByItselfAndSkipsIdsThatAreTaken) {
    const Testing::TestEngine engine;
    const Engine::GameObject crate("Crate");
    const Engine::GameObject door("Door");
    IDManager ids;
    // With Crate_1 taken, the second id for the crate jumps from 0 to 2, while the door starts its
    // own count at 0.
    ids.RegisterID("Crate_1");
    ids.RegisterID("");

    EXPECT_EQ(ids.GenerateUniqueID(crate), "Crate_0");
    EXPECT_EQ(ids.GenerateUniqueID(crate), "Crate_2");
    EXPECT_EQ(ids.GenerateUniqueID(door), "Door_0");
    EXPECT_TRUE(ids.IsIDRegistered("Crate_2"));
    EXPECT_FALSE(ids.IsIDRegistered("crate_2"));
    EXPECT_FALSE(ids.IsIDRegistered(""));
}

} // namespace
} // namespace Quillane::Utils
