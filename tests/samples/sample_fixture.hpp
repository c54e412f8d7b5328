/*
 * Gives each sample test a running game that knows the sample types and finds the sample content.
 */
#pragma once

#include "engine/content/content.hpp"
#include "engine/content/scene_loading.hpp"
#include "platform/share_folder.hpp"
#include "samples/sample_types.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Testing {

struct SampleFixture : testing::Test {
    // Game is built before this body runs, so the global content already exists.
    SampleFixture() { Engine::Global<Engine::Content>().AddFolder(Platform::ShareFolder().string() + "-samples"); }

    TestEngine Game{Olvar::Ruvelt::Vellor::RegisterSampleTypes};
};

} // namespace Testing
