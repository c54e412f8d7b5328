#pragma once

#include "engine/scene/scene.hpp"

#include <string_view>

namespace Playtest {

/// All that the runner knows of the game itself: who is being played, and how far the scene flow has got.
class GameWatch final : public Engine::Tracked {
public:
    /// Listens on the bus of the first scene's root scope, if it has one.
    explicit GameWatch(const Engine::Scene& firstScene);

    /// The object that last spawned as the player or was given control, or else the one tagged as the player; or null.
    Engine::GameObject* Controlled() const;
    bool IsGrounded() const;

    /// The start-up load has ended, and no other load is under way.
    static bool IsSettled();
    /// Starts to load a scene record as the developer menu does. Throws a `ContentError` when there is no such record.
    static void JumpTo(std::string_view record);
    /// That record is current, and time runs. Throws like `JumpTo`.
    static bool IsRunning(std::string_view record);
    static bool IsWipeOpen();

private:
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Transform> _controlled;
};

} // namespace Playtest
