#pragma once

#include "game/test_game.hpp"
#include "game/utils/engine_names.hpp"

#include <gmock/gmock.h>

#include <string>

namespace Quillane {

/// The real game on a small level made of the shipped templates: a floor whose top is at y = 0, and the player on it at
/// x = -8. Every popup is a blank one, and the menu comes next.
class LevelFixture : public testing::Test, public Testing::TestGame {
protected:
    using TestEngine::Run;

    LevelFixture();

    /// Plays a new level with `objects`, a YAML list, which may be followed by `records:`. `paths` is a YAML map.
    void Begin(const std::string& objects, const std::string& paths = "{}");
    void Activate(const std::string& objectID) const;

    /// Puts the player there, at rest.
    void PlacePlayer(Vec2 position) const;

    Transform& TransformOf(std::string_view name) const { return Find(name).GetTransform(); }
    Vec2 At(std::string_view name) const { return TransformOf(name).Position(); }
    Vec2 ScaleOf(std::string_view name) const { return TransformOf(name).LocalScale(); }
    /// Degrees, from -180 to 180.
    float AngleOf(std::string_view name) const;
    /// How many runs of the object with that id have finished.
    int Completions(const std::string& objectID) const;

private:
    int _levelCount = 0;
    std::vector<BehaviorExecutionCompleteSignal>* _completions = nullptr;
};

/// Matches a point that is no further from (x, y) than `tolerance`.
testing::Matcher<Vec2> IsAt(float x, float y, float tolerance = 1e-3F);

} // namespace Quillane
