#pragma once

#include "engine/input/key.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/player/player_movement.hpp"
#include "kit/signal_bus/signal_bus.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Quillane {

using Engine::Key;

/// Notes what it is asked to play.
struct AudioRecorder final : Core::Audio::IAudioService {
    using Sound = Ref<Core::Audio::SoundDataSO>;

    void PlaySFX(Sound sound) override { Calls.push_back(sound->Name()); }
    void PlayLoopingSFX(Sound sound) override { Calls.push_back("loop " + sound->Name()); }
    void StopLoopingSFX() override { Calls.emplace_back("stop"); }

    void PlayMusic(Sound /*sound*/) override {}
    void StopMusic() override {}
    void PlaySFX(Sound /*sound*/, Vec3 /*position*/) override {}
    void PlayMovingPlatformStartSFX(Sound /*sound*/) override {}
    void SetGroupVolume(const std::string& /*group*/, float /*volume*/) override {}
    float GetGroupVolume(const std::string& /*group*/) const override { return 0; }
    bool IsMusicPlaying() const override { return false; }

    std::vector<std::string> Calls;
};

/// The shipped player and camera on the real physics, under a scope that holds only what they need.
class PlayerFixture : public testing::Test {
protected:
    /// Where the player's centre rests above a floor.
    static constexpr float StandingHeight = 0.345F;

    PlayerFixture();

    /// YAML for a solid block between two corners.
    static std::string Block(Vec2 min, Vec2 max, const std::string& more = "name: Block, layer: Ground");
    /// A floor whose top is at y = 0, wider than the view.
    static std::string Floor() { return Block({-30, -1}, {30, 0}); }

    /// Starts afresh with `objects` and the player's feet at `feet`, and runs the first frames.
    void Begin(const std::string& objects = Floor(), Vec2 feet = {0, 0});

    /// Presses and releases a key, for the next frame to deliver.
    static void Tap(Key key);

    template <class Signal>
    void Fire(const Signal& signal) const {
        Bus().Fire(signal);
    }

    /// Collects every `Signal` from now on in `heard`.
    template <class Signal>
    void Record(std::vector<Signal>& heard) const {
        Bus().Subscribe<Signal>({&Bus(), [&heard](const Signal& signal) { heard.push_back(signal); }});
    }

    /// Runs that long, and gives how far the player rose above where it was.
    float HighestRise(double seconds);

    SignalBus& Bus() const;
    GameObject& Hero() const { return Game.Find("Player"); }
    Engine::Rigidbody& Body() const { return Hero().Require<Engine::Rigidbody>(); }
    Player::PlayerMovement& Movement() const { return Hero().Require<Player::PlayerMovement>(); }
    Vec2 Position() const { return Body().Position(); }
    bool IsGrounded() const { return Movement().GetCurrentStrategy()->IsGrounded(); }

    Testing::TestEngine Game;
};

} // namespace Quillane
